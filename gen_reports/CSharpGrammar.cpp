/*
 * Parses C# source by recursive descent over the tokens that CSharpScanner supplies, and passes on
 * to CSharpParser only classes (StartClass, EndClass) and method headers with their recorded
 * parameters; all other constructs are checked for shape and then dropped. Code(n) reads tokens on
 * demand into the lookahead buffer m_ahead, whose next unread entry is m_next. Take moves that
 * entry into m_taken, and the texts that messages may need sit in m_texts beside the buffer. Level
 * guards bound the recursion depth. Every syntax error throws CSharpSyntaxError with a readable
 * reason, and the scanner's mode is switched only right after a TakeLast.
 */
#include "gen_reports/CSharpGrammar.h"

#include "gen_reports/CSharpParser.h"
#include "gen_reports/CSharpScanner.h"
#include "model/Identifiers.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace T = CSharpToken;

namespace
{
// A token's text in a message is cut short past this many bytes.
constexpr std::size_t kShownTextLength = 40;

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// What the token is, as a message names it.
std::string TokenText(int code)
{
    // Codes 1 to 255 are single-character tokens, so '{' is shown as "{" in quotes. Keyword codes
    // run from T::Abstract in the order of cSharpKeywordTable.
    if (code > 0 && code < 256)
        return Quoted(std::string(1, static_cast<char>(code)));
    if (code >= T::Abstract && code < T::Abstract + static_cast<int>(cSharpKeywordTable.size()))
        return Quoted(cSharpKeywordTable[static_cast<std::size_t>(code - T::Abstract)]);
    switch (code)
    {
    case T::OpenBracket:
        return Quoted("[");
    case T::CloseBracket:
        return Quoted("]");
    case T::Comma:
        return Quoted(",");
    case T::Identifier:
        return "a name";
    default:
        return "a token";
    }
}

// Codes that TokenText names as the text reads.
bool IsNamedByCode(int code)
{
    // Must match the codes that TokenText quotes from the code alone, because Code stores no text
    // for these tokens.
    return (code > 0 && code < 256) ||
           (code >= T::Abstract &&
            code < T::Abstract + static_cast<int>(cSharpKeywordTable.size())) ||
           code == T::OpenBracket || code == T::CloseBracket || code == T::Comma;
}

// A token's text as a message shows it, cut short when long.
std::string ShownText(std::string_view text)
{
    // A 50-byte token is shown as its first 40 bytes followed by "...".
    return text.size() > kShownTextLength ? std::string(text.substr(0, kShownTextLength)) + "..."
                                          : std::string(text);
}

bool IsIn(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool IsModifier(int code)
{
    // Modifiers skips these in any order and number. None is checked against the kind of
    // declaration that follows.
    return IsIn(code, {T::New, T::Public, T::Protected, T::Internal, T::Private, T::Abstract,
                       T::Sealed, T::Static, T::Readonly, T::Volatile, T::Virtual, T::Override,
                       T::Extern, T::Unsafe, T::Partial});
}

bool IsLiteral(int code)
{
    return IsIn(code, {T::IntegerLiteral, T::RealLiteral, T::CharacterLiteral, T::StringLiteral,
                       T::True, T::False, T::Null});
}

bool IsAssignment(int code)
{
    // The compound assignments form one contiguous range of codes. The two shift assignments lie
    // outside it and are tested one by one.
    return code == '=' ||
           (code >= T::FirstCompoundAssignment && code <= T::LastCompoundAssignment) ||
           code == T::ShiftRightAssignment || code == T::ShiftLeftAssignment;
}

// The binding level of a binary operator, from || (1) to * / % (10); 0 for other tokens.
int BinaryLevel(int code)
{
    // Higher levels bind tighter in Binary. "is" and "as" share the level of the relational
    // operators and take a type, not an expression, on their right.
    switch (code)
    {
    case T::LogicalOr:
        return 1;
    case T::LogicalAnd:
        return 2;
    case '|':
        return 3;
    case '^':
        return 4;
    case '&':
        return 5;
    case T::Equal:
    case T::NotEqual:
        return 6;
    case '<':
    case '>':
    case T::LessOrEqual:
    case T::GreaterOrEqual:
    case T::Is:
    case T::As:
        return 7;
    case T::ShiftLeft:
    case T::ShiftRight:
        return 8;
    case '+':
    case '-':
        return 9;
    case '*':
    case '/':
    case '%':
        return 10;
    default:
        return 0;
    }
}

bool IsOverloadableOperator(int code)
{
    // The tokens accepted after "operator". True and False stand for "operator true" and "operator
    // false".
    return IsIn(code, {'+',           '-',          '!',
                       '~',           T::Increment, T::Decrement,
                       T::True,       T::False,     '*',
                       '/',           '%',          '&',
                       '|',           '^',          T::ShiftLeft,
                       T::ShiftRight, T::Equal,     T::NotEqual,
                       '>',           '<',          T::GreaterOrEqual,
                       T::LessOrEqual});
}
} // namespace

CSharpGrammar::Level::Level(CSharpGrammar& grammar) : m_grammar(grammar)
{
    // A constructor that throws never reaches its destructor, so the increment is undone here
    // before the throw.
    if (++m_grammar.m_depth > CSharpParser::maxStackDepth)
    {
        --m_grammar.m_depth;
        throw CSharpStackOverflow{m_grammar.m_scanner.TokenLine()};
    }
}

CSharpGrammar::CSharpGrammar(CSharpScanner& scanner, CSharpParser& parser)
    : m_scanner(scanner), m_parser(parser)
{
}

int CSharpGrammar::Code(std::size_t ahead)
{
    // m_next never exceeds the buffer size, so the subtraction cannot wrap. Code(1) keeps reading
    // until at least two unread tokens are buffered.
    while (m_ahead.size() - m_next <= ahead)
    {
        const int code = m_scanner.Next();
        // The value, line, innermost open bracket and closing state are taken right after Next, so
        // each belongs to the token just read.
        Token& token =
            m_ahead.emplace_back(Token{code, m_scanner.Value(), m_scanner.TokenLine(), 0, 0,
                                       m_scanner.Innermost(), m_scanner.GetClosing()});
        // A token its code or its symbol names keeps no text.
        if (IsNamedByCode(code))
            continue;
        const std::string_view text = m_scanner.TokenText();
        // Plain identifiers are shown later through their symbol text. Only '@' identifiers and
        // the other tokens keep their written text here.
        if (code == T::Identifier && !text.starts_with('@'))
            continue;
        // textStart and textLength index m_texts. A length of 0 means no stored text.
        token.textStart = m_texts.size();
        m_texts.append(ShownText(text));
        token.textLength = m_texts.size() - token.textStart;
    }
    return m_ahead[m_next + ahead].code;
}

std::string CSharpGrammar::Shown(const Token& token) const
{
    // A string literal's contents are never shown, whatever their length.
    if (token.code == T::StringLiteral)
        return "a string";
    if (token.textLength != 0)
        return Quoted(std::string_view(m_texts).substr(token.textStart, token.textLength));
    // An identifier without stored text is named by its symbol entry, cut short like stored text.
    if (token.code == T::Identifier)
        return Quoted(ShownText(m_parser.m_symbols.At(token.value).text.str()));
    return TokenText(token.code);
}

const CSharpGrammar::Token& CSharpGrammar::Take()
{
    Code();
    // The token is copied out, so the returned reference stays valid when the buffer is cleared.
    // It is overwritten by the next Take, so callers use it before taking again.
    m_taken = m_ahead[m_next++];
    if (m_next == m_ahead.size())
    {
        // All read ahead is taken: the last text, the taken token's if it has one, is kept.
        m_ahead.clear();
        // The texts are trimmed only when the buffer runs empty. For example, with A holding "12"
        // at 0..2 and B holding "x" at 2..3, taking B clears the buffer, erases "12" and sets B's
        // start to 0.
        m_next = 0;
        if (m_taken.textLength == 0)
            m_texts.clear();
        else if (m_taken.textStart != 0)
        {
            m_texts.erase(0, m_taken.textStart);
            m_taken.textStart = 0;
        }
    }
    return m_taken;
}

void CSharpGrammar::Expect(int code)
{
    const Token& token = Take();
    // For Expect(';') on a "}" token, the message reads: ";" in quotes, then "expected, found",
    // then "}" in quotes, then "on line N".
    if (token.code != code)
        Fail(token, TokenText(code).c_str());
}

bool CSharpGrammar::Accept(int code)
{
    // Looks at the next token and takes it only on a match. A mismatch leaves the buffer as it
    // was.
    if (Code() != code)
        return false;
    Take();
    return true;
}

int CSharpGrammar::ExpectIdentifier()
{
    const Token& token = Take();
    // The token is already taken when the error is raised, so the message names the token actually
    // found.
    if (token.code != T::Identifier)
        Fail(token, "a name");
    return token.value;
}

void CSharpGrammar::Fail()
{
    // Makes sure the next token is buffered before Ahead() is read. The message then calls that
    // token out of place, or reports the file's end.
    Code();
    Fail(Ahead());
}

void CSharpGrammar::Fail(const Token& found, const char* expected)
{
    // Without an expected text, the reason is either "the file ends on line N" or "X on line N is
    // out of place".
    const std::string line = std::to_string(found.line);
    std::string reason;
    if (found.code == T::EndOfInput)
    {
        reason = "the file ends on line " + line;
        if (expected != nullptr)
            reason += std::string(", where ") + expected + " is expected";
    }
    else
    {
        const std::string text = Shown(found);
        reason = expected != nullptr
                     ? std::string(expected) + " expected, found " + text + " on line " + line
                     : text + " on line " + line + " is out of place";
    }
    // The bracket that the end, or a closing bracket that passes it, leaves open.
    const bool passes =
        found.code == T::EndOfInput || found.closing == CSharpScanner::Closing::crosses;
    // Appends a note about brackets. At the end of input, or at a closing bracket that crosses an
    // open one, it names the innermost unclosed bracket and its line. For a stray ')' it says "no
    // "(" is open", in quotes, and likewise '{' for '}' and '[' for anything else.
    if (passes && found.innermost.bracket != 0)
        reason += "; the " + Quoted(std::string(1, found.innermost.bracket)) + " of line " +
                  std::to_string(found.innermost.line) + " is not closed";
    else if (found.closing == CSharpScanner::Closing::stray)
        reason += "; no " +
                  Quoted(found.code == ')'   ? "("
                         : found.code == '}' ? "{"
                                             : "[") +
                  " is open";
    throw CSharpSyntaxError{reason};
}

void CSharpGrammar::TakeLast(int code)
{
    // Used just before the scanner changes mode (EnterMode, LeaveMode, BeginBody). Nothing past
    // the taken token may already be buffered; if something is, that token is reported as out of
    // place.
    Expect(code);
    if (m_next < m_ahead.size())
        Fail();
}

void CSharpGrammar::CompilationUnit()
{
    // Using directives are read only before the first member. A later "using" line reaches
    // TypeDeclaration and fails there.
    UsingDirectives();
    while (Code() != T::EndOfInput)
        NamespaceMember();
}

void CSharpGrammar::UsingDirectives()
{
    while (Code() == T::Using)
    {
        Take();
        // "using A = B.C;" is an alias: the name and '=' are skipped, and the target is read as a
        // qualified name.
        if (Code() == T::Identifier && Code(1) == '=')
        {
            Take();
            Take();
        }
        QualifiedName();
        Expect(';');
    }
}

void CSharpGrammar::NamespaceMember()
{
    Level level(*this);
    // Each nested namespace counts one Level, so deep nesting ends in CSharpStackOverflow rather
    // than exhausting the native stack.
    if (Code() != T::Namespace)
    {
        TypeDeclaration();
        return;
    }
    Take();
    QualifiedName();
    Expect('{');
    UsingDirectives();
    while (Code() != '}')
    {
        // Reaching the end inside the braces reports the file's end. The bracket note then names
        // the unclosed '{' from the token's innermost bracket.
        if (Code() == T::EndOfInput)
            Fail();
        NamespaceMember();
    }
    Take();
    // A ';' after the closing brace is optional and ignored.
    Accept(';');
}

void CSharpGrammar::TypeDeclaration()
{
    // Attributes followed by the end, a '}' or "namespace" stand alone with no declaration (global
    // attributes). Only in that case is no type required.
    const bool attributed = Code() == T::OpenBracket;
    Attributes();
    if (attributed && (Code() == T::EndOfInput || Code() == '}' || Code() == T::Namespace))
        return; // global attributes only
    Modifiers();
    switch (Code())
    {
    case T::Class:
        ClassDeclaration();
        break;
    case T::Struct:
        StructDeclaration();
        break;
    case T::Interface:
        InterfaceDeclaration();
        break;
    case T::Enum:
        EnumDeclaration();
        break;
    case T::Delegate:
        DelegateDeclaration();
        break;
    default:
        Fail();
    }
}

void CSharpGrammar::Attributes()
{
    while (Code() == T::OpenBracket)
    {
        // The '[' must be the last token read before the scanner enters AttributeTarget mode, so
        // the target after it is scanned in that mode.
        TakeLast(T::OpenBracket);
        m_scanner.EnterMode(CSharpScanner::AttributeTarget);
        const int target = Code();
        // A target keyword such as "return" must be followed by ':'. Otherwise the first token is
        // taken as the start of the attribute name.
        if ((target >= T::FirstAttributeTarget && target <= T::LastAttributeTarget) ||
            target == T::Event || target == T::Return)
        {
            Take();
            Expect(':');
        }
        do
        {
            // Lets "[]" and a trailing comma such as "[A,]" pass.
            if (Code() == T::CloseBracket)
                break;
            QualifiedName();
            if (Accept('('))
                Arguments(')');
        } while (Accept(T::Comma));
        // The ']' is taken before the mode is left, again with nothing read past it.
        TakeLast(T::CloseBracket);
        m_scanner.LeaveMode();
    }
}

void CSharpGrammar::Modifiers()
{
    while (IsModifier(Code()))
        Take();
}

void CSharpGrammar::QualifiedName()
{
    // Accepts "Alias::Name" and dotted names such as "A.B.C". The names are only checked, not
    // kept.
    ExpectIdentifier();
    if (Accept(T::DoubleColon))
        ExpectIdentifier();
    while (Accept('.'))
        ExpectIdentifier();
}

void CSharpGrammar::TypeList()
{
    do
        Type();
    while (Accept(T::Comma));
}

void CSharpGrammar::ClassDeclaration()
{
    Level level(*this);
    Take();
    // The class is announced before its base list and closed after its body, so nested classes
    // produce calls nested inside their outer class.
    m_parser.StartClass(ExpectIdentifier());
    if (Accept(':'))
        TypeList();
    ClassBody();
    m_parser.EndClass();
    Accept(';');
}

void CSharpGrammar::StructDeclaration()
{
    Level level(*this);
    // Structs are parsed like classes but not reported, so methods inside them reach MethodHeader
    // without a StartClass of their own.
    Take();
    ExpectIdentifier();
    if (Accept(':'))
        TypeList();
    ClassBody();
    Accept(';');
}

void CSharpGrammar::ClassBody()
{
    Expect('{');
    while (Code() != '}')
    {
        if (Code() == T::EndOfInput)
            Fail();
        MemberDeclaration();
    }
    Take();
}

void CSharpGrammar::InterfaceDeclaration()
{
    Level level(*this);
    Take();
    ExpectIdentifier();
    if (Accept(':'))
        TypeList();
    Expect('{');
    while (Code() != '}')
    {
        if (Code() == T::EndOfInput)
            Fail();
        InterfaceMember();
    }
    Take();
    Accept(';');
}

void CSharpGrammar::InterfaceMember()
{
    Attributes();
    // Interface members are never recorded: methods use ParameterList(false), and MethodRest is
    // not called.
    Accept(T::New);
    if (Accept(T::Event))
    {
        Type();
        ExpectIdentifier();
        Expect(';');
        return;
    }
    // "void" alone is a return type. "void*" is a pointer type read through Type.
    if (Code() == T::Void && Code(1) != '*')
        Take();
    else
        Type();
    if (Accept(T::This))
    {
        IndexerRest();
        return;
    }
    ExpectIdentifier();
    if (Code() == '{')
    {
        AccessorBlock(CSharpScanner::PropertyAccessor);
        return;
    }
    ParameterList(false);
    Expect(';');
}

void CSharpGrammar::EnumDeclaration()
{
    Take();
    ExpectIdentifier();
    if (Accept(':'))
        Type();
    Expect('{');
    while (Code() != '}')
    {
        Attributes();
        ExpectIdentifier();
        // The member's value is parsed as a full expression, and a trailing comma before '}' is
        // allowed.
        if (Accept('='))
            Expression();
        if (!Accept(T::Comma))
            break;
    }
    Expect('}');
    Accept(';');
}

void CSharpGrammar::DelegateDeclaration()
{
    Take();
    if (Code() == T::Void && Code(1) != '*')
        Take();
    else
        Type();
    ExpectIdentifier();
    ParameterList(false);
    Expect(';');
}

void CSharpGrammar::MemberDeclaration()
{
    // Each member counts one Level. Attributes and modifiers come first, and then the next token
    // chooses the form.
    Level level(*this);
    Attributes();
    Modifiers();
    switch (Code())
    {
    case T::Class:
        ClassDeclaration();
        return;
    case T::Struct:
        StructDeclaration();
        return;
    case T::Interface:
        InterfaceDeclaration();
        return;
    case T::Enum:
        EnumDeclaration();
        return;
    case T::Delegate:
        DelegateDeclaration();
        return;
    case T::Event:
        EventDeclaration();
        return;
    case T::Const:
        Take();
        Type();
        VariableDeclarators();
        Expect(';');
        return;
    case T::Fixed:
        Take();
        Type();
        ExpectIdentifier();
        Expect(T::OpenBracket);
        Expression();
        Expect(T::CloseBracket);
        Expect(';');
        return;
    case '~':
        Take();
        ExpectIdentifier();
        Expect('(');
        Expect(')');
        FunctionBody();
        return;
    case T::Implicit:
    case T::Explicit:
        Take();
        Expect(T::Operator);
        Type();
        ParameterList(false);
        FunctionBody();
        return;
    case T::Identifier:
        // A name followed directly by '(' is a constructor. Its parameters are not recorded, and
        // it may chain to ": base(...)" or ": this(...)".
        if (Code(1) == '(')
        {
            Take();
            Take();
            FormalParameters(')', false);
            Expect(')');
            if (Accept(':'))
            {
                if (!Accept(T::Base))
                    Expect(T::This);
                Expect('(');
                Arguments(')');
            }
            FunctionBody();
            return;
        }
        break;
    case T::Void:
        // For a void method such as "void IFoo.Bar()", the last name in the dotted chain is
        // reported as the method's name.
        if (Code(1) != '*')
        {
            Take();
            int name = ExpectIdentifier();
            while (Accept('.'))
                name = ExpectIdentifier();
            // The return type is the symbol table's "void" text, so void methods and other methods
            // report their types the same way.
            MethodRest(m_parser.m_symbols.At(CSharpSymbolTable::Void).text, name);
            return;
        }
        break;
    default:
        break;
    }
    // Any other member starts with a type. The token after it selects an operator, an indexer, a
    // method, a property, or fields.
    const CString type = Type();
    if (Accept(T::Operator))
    {
        // The operator token is checked against the overloadable set before its parameter list is
        // read.
        const Token& op = Take();
        if (!IsOverloadableOperator(op.code))
            Fail(op, "an operator");
        ParameterList(false);
        FunctionBody();
        return;
    }
    if (Accept(T::This))
    {
        IndexerRest();
        return;
    }
    int name = ExpectIdentifier();
    // Explicit interface names such as "IFoo.Bar" keep only the last name. "IFoo.this" turns into
    // an indexer.
    while (Accept('.'))
    {
        if (Accept(T::This))
        {
            IndexerRest();
            return;
        }
        name = ExpectIdentifier();
    }
    if (Code() == '(')
    {
        MethodRest(type, name);
        return;
    }
    if (Code() == '{')
    {
        AccessorBlock(CSharpScanner::PropertyAccessor);
        return;
    }
    // The first field name is already taken, so only its initializer and the further declarators
    // remain.
    DeclaratorsRest();
    Expect(';');
}

void CSharpGrammar::EventDeclaration()
{
    Take();
    Type();
    ExpectIdentifier();
    // Events may use an explicit interface name. Accessor blocks are checked for add or remove
    // instead of get or set.
    while (Accept('.'))
        ExpectIdentifier();
    if (Code() == '{')
    {
        AccessorBlock(CSharpScanner::EventAccessor);
        return;
    }
    DeclaratorsRest();
    Expect(';');
}

// The return type is a copy: the symbol table grows while the parameters are read.
void CSharpGrammar::MethodRest(CString returnType, int nameSymbol)
{
    // Parameters are recorded through AddParameter before MethodHeader is called with the return
    // type and name.
    ParameterList(true);
    m_parser.MethodHeader(returnType, nameSymbol);
    if (Code() == '{')
    {
        // A method body is not parsed by Block. After the '{' is taken and BeginBody is called on
        // the scanner, the next token must be the body's closing '}'.
        TakeLast('{');
        m_scanner.BeginBody();
        Expect('}');
    }
    else
        Expect(';');
    m_parser.EndMethod();
}

void CSharpGrammar::FormalParameters(int closing, bool recorded)
{
    // An empty list takes nothing. The caller still expects the closing token.
    if (Code() == closing)
        return;
    // What starts no parameter stands where the list should have been closed.
    if (!IsIn(Code(), {T::OpenBracket, T::Ref, T::Out, T::Params, T::Identifier, T::Void}) &&
        !IsPredefinedType(Code()))
        Fail(Ahead(), TokenText(closing).c_str());
    // Each parameter may carry attributes and one ref, out or params modifier. Its type text and
    // name symbol are recorded only when asked.
    do
    {
        Attributes();
        if (Code() == T::Ref || Code() == T::Out || Code() == T::Params)
            Take();
        const CString type = Type();
        const int name = ExpectIdentifier();
        if (recorded)
            m_parser.AddParameter(type, name);
    } while (Accept(T::Comma));
}

void CSharpGrammar::AccessorBlock(int mode)
{
    // The '{' must be the last token read before the scanner enters the accessor mode, so "get",
    // "set", "add" and "remove" are scanned in that mode.
    TakeLast('{');
    m_scanner.EnterMode(static_cast<CSharpScanner::Condition>(mode));
    while (Code() != '}')
    {
        Attributes();
        Modifiers();
        // Each accessor may carry attributes and modifiers, and ends in a block or a ';'.
        const Token& accessor = Take();
        if (mode == CSharpScanner::PropertyAccessor)
        {
            if (accessor.code != T::Get && accessor.code != T::Set)
                Fail(accessor, "\"get\" or \"set\"");
        }
        else if (accessor.code != T::Add && accessor.code != T::Remove)
            Fail(accessor, "\"add\" or \"remove\"");
        FunctionBody();
    }
    TakeLast('}');
    m_scanner.LeaveMode();
}

void CSharpGrammar::FunctionBody()
{
    // A body may be a block or a lone ';', as for abstract or extern members.
    if (Code() == '{')
        Block();
    else
        Expect(';');
}

void CSharpGrammar::VariableDeclarators()
{
    ExpectIdentifier();
    DeclaratorsRest();
}

// The declarators behind the first name: its initializer and the further names.
void CSharpGrammar::DeclaratorsRest()
{
    if (Accept('='))
        VariableInitializer();
    while (Accept(T::Comma))
    {
        ExpectIdentifier();
        if (Accept('='))
            VariableInitializer();
    }
}

void CSharpGrammar::ParameterList(bool recorded)
{
    // Parameters are recorded only for method headers, through MethodRest.
    Expect('(');
    FormalParameters(')', recorded);
    Expect(')');
}

// The parameters and accessors of an indexer, behind "this".
void CSharpGrammar::IndexerRest()
{
    Expect(T::OpenBracket);
    FormalParameters(T::CloseBracket, false);
    Expect(T::CloseBracket);
    AccessorBlock(CSharpScanner::PropertyAccessor);
}

bool CSharpGrammar::IsPredefinedType(int code) const
{
    return IsIn(code, {T::Sbyte, T::Byte, T::Short, T::Ushort, T::Int, T::Uint, T::Long, T::Ulong,
                       T::Char, T::Float, T::Double, T::Object, T::String, T::Bool, T::Decimal});
}

CString CSharpGrammar::PredefinedTypeText(int code) const
{
    using S = CSharpSymbolTable;
    // Type calls this only with predefined codes or with void followed by '*', so the default case
    // is reached only by T::String.
    switch (code)
    {
    case T::Bool:
        return "bool";
    case T::Decimal:
        return "decimal";
    case T::Void:
        return m_parser.m_symbols.At(S::Void).text;
    case T::Sbyte:
        return m_parser.m_symbols.At(S::ShortByte).text;
    case T::Byte:
        return m_parser.m_symbols.At(S::Byte).text;
    case T::Short:
        return m_parser.m_symbols.At(S::Short).text;
    case T::Ushort:
        return m_parser.m_symbols.At(S::UnsignedShort).text;
    case T::Int:
        return m_parser.m_symbols.At(S::Int).text;
    case T::Uint:
        return m_parser.m_symbols.At(S::UnsignedInt).text;
    case T::Long:
        return m_parser.m_symbols.At(S::Long).text;
    case T::Ulong:
        return m_parser.m_symbols.At(S::UnsignedLong).text;
    case T::Char:
        return m_parser.m_symbols.At(S::Char).text;
    case T::Float:
        return m_parser.m_symbols.At(S::Float).text;
    case T::Double:
        return m_parser.m_symbols.At(S::Double).text;
    case T::Object:
        return m_parser.m_symbols.At(S::Object).text;
    default:
        return m_parser.m_symbols.At(S::String).text;
    }
}

// A predefined or named type (the text of its last identifier), pointers written as "*" behind
// it and rank specifiers dropped.
CString CSharpGrammar::Type()
{
    // The text is the last identifier's symbol text with '*' for each pointer level and rank
    // specifiers left out. For example, "System.Text.Builder*[]" gives "Builder*".
    CString text;
    const int code = Code();
    if (IsPredefinedType(code) || (code == T::Void && Code(1) == '*'))
    {
        Take();
        text = PredefinedTypeText(code);
    }
    else
    {
        int name = ExpectIdentifier();
        if (Accept(T::DoubleColon))
            name = ExpectIdentifier();
        // A dot is taken only when a name follows it, so "IFoo.this" stops after IFoo.
        while (Code() == '.' && Code(1) == T::Identifier)
        {
            Take();
            name = Take().value;
        }
        text = m_parser.m_symbols.At(name).text;
    }
    for (;;)
    {
        if (Accept('*'))
            text += '*';
        else if (!Accept(T::RankSpecifier))
            return text;
    }
}

// Returns the position just past a type shape that starts at the given position, or 0 if none
// starts there. A match always moves at least one token, so 0 never means success.
std::size_t CSharpGrammar::TypeShapeEnd(std::size_t ahead)
{
    if (IsPredefinedType(Code(ahead)))
        ++ahead;
    else if (Code(ahead) == T::Identifier)
    {
        ++ahead;
        if (Code(ahead) == T::DoubleColon)
        {
            if (Code(ahead + 1) != T::Identifier)
                return 0;
            ahead += 2;
        }
        while (Code(ahead) == '.' && Code(ahead + 1) == T::Identifier)
            ahead += 2;
    }
    else
        return 0;
    // For "Foo.Bar*[] x" starting at 0, the name chain ends at 3, the '*' and the rank specifier
    // bring it to 5, and Code(5) is the identifier x.
    while (Code(ahead) == '*' || Code(ahead) == T::RankSpecifier)
        ++ahead;
    return ahead;
}

void CSharpGrammar::Statement()
{
    // Each statement counts one Level. Forms not matched by keyword end up as a local declaration
    // or an expression statement, followed by ';'.
    Level level(*this);
    switch (Code())
    {
    case '{':
        Block();
        return;
    case ';':
        Take();
        return;
    case T::If:
        Take();
        ParenthesizedExpression();
        Statement();
        if (Accept(T::Else))
            Statement();
        return;
    case T::Switch:
        Take();
        ParenthesizedExpression();
        SwitchBlock();
        return;
    case T::While:
    case T::Lock:
        Take();
        ParenthesizedExpression();
        Statement();
        return;
    case T::Do:
        Take();
        Statement();
        Expect(T::While);
        ParenthesizedExpression();
        Expect(';');
        return;
    case T::For:
        ForStatement();
        return;
    case T::Foreach:
        Take();
        Expect('(');
        Type();
        ExpectIdentifier();
        Expect(T::In);
        Expression();
        Expect(')');
        Statement();
        return;
    case T::Break:
    case T::Continue:
        Take();
        Expect(';');
        return;
    case T::Goto:
        Take();
        // Accepts "goto case expr;", "goto default;" and "goto label;".
        if (Accept(T::Case))
            Expression();
        else if (!Accept(T::Default))
            ExpectIdentifier();
        Expect(';');
        return;
    case T::Return:
    case T::Throw:
        Take();
        if (Code() != ';')
            Expression();
        Expect(';');
        return;
    case T::Try:
        TryStatement();
        return;
    case T::Checked:
    case T::Unchecked:
        // "checked {" starts a block. "checked(" is left for Primary as an expression statement.
        if (Code(1) == '{')
        {
            Take();
            Block();
            return;
        }
        break;
    case T::Unsafe:
        Take();
        Block();
        return;
    case T::Using:
    case T::Fixed:
        // using and fixed take a declaration or an expression in parentheses, then the statement
        // they guard.
        Take();
        Expect('(');
        if (IsLocalDeclaration())
            LocalDeclaration();
        else
            Expression();
        Expect(')');
        Statement();
        return;
    case T::Const:
        Take();
        LocalDeclaration();
        Expect(';');
        return;
    case T::Identifier:
        // A name followed by ':' is a label on the statement that follows it.
        if (Code(1) == ':')
        {
            Take();
            Take();
            Statement();
            return;
        }
        // "yield" is an ordinary identifier. Only its text, followed by "return" or "break", makes
        // a yield statement, and only "yield return" takes an expression.
        if (m_parser.m_symbols.At(Ahead().value).text == "yield" &&
            (Code(1) == T::Return || Code(1) == T::Break))
        {
            Take();
            if (Take().code == T::Return)
                Expression();
            Expect(';');
            return;
        }
        break;
    default:
        break;
    }
    // Ambiguous lines are settled by shape. "x * y;" reads as a declaration of y as a pointer to
    // x, not as a multiplication.
    if (IsLocalDeclaration())
        LocalDeclaration();
    else
        Expression();
    Expect(';');
}

void CSharpGrammar::ParenthesizedExpression()
{
    Expect('(');
    Expression();
    Expect(')');
}

void CSharpGrammar::Block()
{
    Level level(*this);
    Expect('{');
    while (Code() != '}')
    {
        // End of input inside a block reports the file's end and the '{' left open.
        if (Code() == T::EndOfInput)
            Fail();
        Statement();
    }
    Take();
}

void CSharpGrammar::SwitchBlock()
{
    Expect('{');
    while (Code() != '}')
    {
        // "default" counts as a label only with ':' right behind it. Otherwise, as in
        // "default(T)", it starts an expression statement.
        if (Accept(T::Case))
        {
            Expression();
            Expect(':');
        }
        else if (Code() == T::Default && Code(1) == ':')
        {
            Take();
            Take();
        }
        else if (Code() == T::EndOfInput)
            Fail();
        else
            Statement();
    }
    Take();
}

void CSharpGrammar::TryStatement()
{
    Take();
    Block();
    // A try needs at least one catch or a finally. A catch's parenthesized type and name are both
    // optional.
    bool handled = false;
    while (Accept(T::Catch))
    {
        handled = true;
        if (Accept('('))
        {
            Type();
            if (Code() == T::Identifier)
                Take();
            Expect(')');
        }
        Block();
    }
    if (Accept(T::Finally))
    {
        handled = true;
        Block();
    }
    if (!handled)
    {
        // Makes sure the token after the try is buffered, then reports it with "catch" or
        // "finally" as expected.
        Code();
        Fail(Ahead(), "\"catch\" or \"finally\"");
    }
}

bool CSharpGrammar::IsLocalDeclaration()
{
    // A predefined type followed by '.' is member access, as in "int.Parse(s)", not a declaration.
    if (IsPredefinedType(Code()))
        return Code(1) != '.';
    const std::size_t end = TypeShapeEnd(0);
    // A declaration is a type shape followed by a name. "a = b" has its shape end at 1 on '=', so
    // it is an expression.
    return end != 0 && Code(end) == T::Identifier;
}

void CSharpGrammar::LocalDeclaration()
{
    Type();
    VariableDeclarators();
}

void CSharpGrammar::ForStatement()
{
    Take();
    Expect('(');
    // Each of the three for clauses may be empty. The initializer is a declaration or a
    // comma-separated expression list.
    if (Code() != ';')
    {
        if (IsLocalDeclaration())
            LocalDeclaration();
        else
            ExpressionList(';');
    }
    Expect(';');
    if (Code() != ';')
        Expression();
    Expect(';');
    ExpressionList(')');
    Expect(')');
    Statement();
}

void CSharpGrammar::ExpressionList(int closing)
{
    // The closing token is only looked at, not taken. Callers expect it themselves.
    if (Code() == closing)
        return;
    do
        Expression();
    while (Accept(T::Comma));
}

void CSharpGrammar::Expression()
{
    Level level(*this);
    // Assignment binds loosest and groups to the right, so in "a = b = c" the recursive call reads
    // "b = c".
    Conditional();
    if (IsAssignment(Code()))
    {
        Take();
        Expression();
    }
}

void CSharpGrammar::Conditional()
{
    Level level(*this);
    // Both branches of ?: are full expressions, so nested conditionals and assignments inside them
    // parse.
    Binary(1);
    if (Accept('?'))
    {
        Expression();
        Expect(':');
        Expression();
    }
}

void CSharpGrammar::Binary(int minimumLevel)
{
    Level level(*this);
    Unary();
    // Precedence climbing. A right operand is read at one level higher, so equal levels group to
    // the left: in "a - b - c", Binary(10) for b stops at the second '-', which the outer loop
    // then takes.
    for (int found; (found = BinaryLevel(Code())) >= minimumLevel;)
    {
        const int code = Take().code;
        // "x is T" and "x as T" take a type, not an expression, as their right side.
        if (code == T::Is || code == T::As)
            Type();
        else
            Binary(found + 1);
    }
}

void CSharpGrammar::Unary()
{
    Level level(*this);
    const int code = Code();
    // Prefix operators, including pointer '*' and '&', apply to a further unary expression.
    if (IsIn(code, {'+', '-', '!', '~', '*', '&', T::Increment, T::Decrement}))
    {
        Take();
        Unary();
        return;
    }
    if (code == '(' && IsCast())
    {
        Take();
        Type();
        Expect(')');
        Unary();
        return;
    }
    Primary();
}

bool CSharpGrammar::IsCast()
{
    // A cast needs a type shape that closes with ')'. A predefined type inside is always a cast,
    // as in "(int)-1".
    const std::size_t end = TypeShapeEnd(1);
    if (end == 0 || Code(end) != ')')
        return false;
    if (IsPredefinedType(Code(1)))
        return true;
    // For a named type, only a token that can start an operand other than + or - makes a cast.
    // "(a)-b" is a subtraction, and "(Foo)x" is a cast.
    const int next = Code(end + 1);
    return next == T::Identifier || IsLiteral(next) || next == '(' || next == '~' || next == '!' ||
           IsPredefinedType(next) ||
           IsIn(next, {T::This, T::Base, T::New, T::Typeof, T::Sizeof, T::Checked, T::Unchecked,
                       T::Default, T::Delegate});
}

void CSharpGrammar::Primary()
{
    Level level(*this);
    const int code = Code();
    // Each primary counts one Level. The postfix loop then adds member access, calls, indexing and
    // ++ or --.
    if (IsLiteral(code) || code == T::This || code == T::Base)
        Take();
    else if (code == T::Identifier)
    {
        Take();
        if (Accept(T::DoubleColon))
            ExpectIdentifier();
    }
    else if (IsPredefinedType(code))
    {
        Take();
        // A predefined type as a primary must be followed by '.', as in "int.MaxValue".
        if (Code() != '.')
            Fail(Ahead(), TokenText('.').c_str());
    }
    else if (code == '(')
    {
        Take();
        Expression();
        Expect(')');
    }
    else if (code == T::New)
        NewExpression();
    else if (code == T::Typeof || code == T::Sizeof || code == T::Default)
    {
        Take();
        Expect('(');
        // Only typeof accepts "void" in its parentheses. sizeof and default require a type.
        if (code == T::Typeof && Code() == T::Void && Code(1) == ')')
            Take();
        else
            Type();
        Expect(')');
    }
    else if (code == T::Checked || code == T::Unchecked)
    {
        Take();
        ParenthesizedExpression();
    }
    else if (code == T::Delegate)
    {
        // An anonymous delegate may omit its parameter list. Its parameters are never recorded.
        Take();
        if (Accept('('))
        {
            FormalParameters(')', false);
            Expect(')');
        }
        Block();
    }
    else if (code == T::Stackalloc)
    {
        Take();
        Type();
        Expect(T::OpenBracket);
        Expression();
        Expect(T::CloseBracket);
    }
    else
        Fail();
    // '.' and '->' must be followed by a name. Calls and indexers read their arguments up to the
    // matching closing token.
    for (;;)
    {
        switch (Code())
        {
        case '.':
        case T::Arrow:
            Take();
            ExpectIdentifier();
            break;
        case '(':
            Take();
            Arguments(')');
            break;
        case T::OpenBracket:
            Take();
            Arguments(T::CloseBracket);
            break;
        case T::Increment:
        case T::Decrement:
            Take();
            break;
        default:
            return;
        }
    }
}

void CSharpGrammar::NewExpression()
{
    // Object creation needs arguments in parentheses, array sizes in brackets, or an initializer
    // in braces. Anything else fails at the token found.
    Take();
    Type();
    if (Accept('('))
        Arguments(')');
    else if (Accept(T::OpenBracket))
    {
        ExpressionList(T::CloseBracket);
        Expect(T::CloseBracket);
        // Rank specifiers after the sizes, as in "new int[n][]", are taken with no effect.
        while (Accept(T::RankSpecifier))
        {
        }
        if (Code() == '{')
            VariableInitializer();
    }
    else if (Code() == '{')
        VariableInitializer();
    else
        Fail();
}

// The arguments up to the closing token, which is taken.
void CSharpGrammar::Arguments(int closing)
{
    if (!Accept(closing))
    {
        do
        {
            // An argument may carry one ref or out modifier.
            if (Code() == T::Ref || Code() == T::Out)
                Take();
            Expression();
        } while (Accept(T::Comma));
        Expect(closing);
    }
}

void CSharpGrammar::VariableInitializer()
{
    Level level(*this);
    // Braced initializers nest for jagged or multi-dimensional arrays. Each nesting counts one
    // Level.
    if (Code() != '{')
    {
        Expression();
        return;
    }
    Take();
    while (Code() != '}')
    {
        VariableInitializer();
        // A comma before the closing '}' is allowed, since the loop checks for '}' again before
        // reading another initializer.
        if (!Accept(T::Comma))
            break;
    }
    Expect('}');
}
