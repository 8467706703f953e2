/*
 * Turns C# source bytes into tokens for the grammar, reading through a fixed buffer that keeps
 * only the bytes from the current token start onward. Next skips blanks, comments and lines that
 * start with '#', keeping the skipped text as trivia, then chooses a rule by the first character;
 * a rule that makes no token reports that character and the loop tries again. A stack of modes
 * changes how some words read (attribute targets, accessor names), and a body mode copies a method
 * body raw into the shared collected string up to its closing brace. Noted tracks open brackets so
 * that each closing one is marked as fitting, crossing or stray.
 */
#include "gen_reports/CSharpScanner.h"

#include "model/Identifiers.h"
#include "platform/core/TextBytes.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string>

namespace
{
// A keyword's code is 264 plus its place in the table.
constexpr const std::array<std::string_view, 78>& keywords = cSharpKeywordTable;

// A target's code is FirstAttributeTarget plus its place here, so the order fixes the codes, and
// the words are recognised only in attribute-target mode.
constexpr std::array<std::string_view, 7> attributeTargets = {
    "assembly", "field", "method", "module", "param", "property", "type"};

// The operators of two and three characters with their codes; longest first.
struct OperatorText
{
    std::string_view text;
    int code;
};
// The list is tried in order and the first full match wins, so ">>=" must come before ">>", which
// must come before the single '>' handled afterwards.
constexpr std::array<OperatorText, 22> operators = {{
    {">>=", CSharpToken::ShiftRightAssignment},
    {"<<=", CSharpToken::ShiftLeftAssignment},
    {"+=", 356},
    {"-=", 357},
    {"*=", 358},
    {"/=", 359},
    {"%=", 360},
    {"^=", 361},
    {"&=", 362},
    {"|=", 363},
    {"<<", CSharpToken::ShiftLeft},
    {">>", CSharpToken::ShiftRight},
    {"==", CSharpToken::Equal},
    {"!=", CSharpToken::NotEqual},
    {"<=", CSharpToken::LessOrEqual},
    {">=", CSharpToken::GreaterOrEqual},
    {"&&", CSharpToken::LogicalAnd},
    {"||", CSharpToken::LogicalOr},
    {"++", CSharpToken::Increment},
    {"--", CSharpToken::Decrement},
    {"->", CSharpToken::Arrow},
    {"::", CSharpToken::DoubleColon},
}};

// What a rule returns when it made no token.
constexpr int noToken = -1;

// '[', ']' and ',' are absent because Operator deals with them before this set, each with its own
// code; a character from this set is returned as its own code.
constexpr std::string_view singleCharacters = ".;:(){}<>+-*/%&|!~^=?";

bool IsCSharpSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsLetter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(int c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsOneOf(int c, std::string_view set)
{
    // End of input (-1) never matches, so callers can test Peek results directly.
    return c >= 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// The digits as a decimal number, as atoi gives it on a 64-bit host.
int DecimalValue(std::string_view text)
{
    constexpr unsigned long long limit = std::numeric_limits<long>::max();
    unsigned long long value = 0;
    for (const char c : text)
    {
        if (!IsDigit(c))
            break;
        // Digits are read until the first non-digit, so a suffix such as the "u" in "10u" is
        // ignored; "99999999999" stays below the limit and its low 32 bits give 1215752191.
        value = std::min(limit, value * 10 + static_cast<unsigned long long>(c - '0'));
    }
    return static_cast<int>(static_cast<unsigned int>(value));
}
} // namespace

CSharpScanner::CSharpScanner(std::FILE* input, CSharpSymbolTable& symbols, std::string& collected)
    : m_input(input), m_symbols(symbols), m_collected(collected)
{
    // The buffer is allocated with nothrow so that a failure becomes a scan failure with a reason,
    // rather than a bad_alloc thrown from the constructor.
    m_buffer.reset(new (std::nothrow) char[bufferSize]);
    if (!m_buffer)
        throw Failure("out of dynamic memory in yy_create_buffer()", "out of memory");
}

CSharpScanFailure CSharpScanner::Failure(const char* message, const std::string& reason) const
{
    // Every failure reason ends with the line the scanner has reached.
    return CSharpScanFailure(message, reason + " on line " + std::to_string(m_line));
}

void CSharpScanner::EnterMode(Condition condition)
{
    try
    {
        // The stack grows 25 slots at a time, and a failure to grow becomes a scan failure that
        // keeps the current mode unchanged.
        if (m_stack.size() == m_stack.capacity())
            m_stack.reserve(m_stack.size() + 25);
        m_stack.push_back(m_condition);
    }
    catch (const std::bad_alloc&)
    {
        throw Failure("out of memory expanding start-condition stack", "out of memory");
    }
    m_condition = condition;
}

void CSharpScanner::LeaveMode()
{
    // A leave with no matching enter ends the scan, rather than reading from an empty stack.
    if (m_stack.empty())
        throw Failure("start-condition stack underflow", "the reader lost its place");
    m_condition = m_stack.back();
    m_stack.pop_back();
}

void CSharpScanner::BeginBody()
{
    // The body text starts with the blanks and comments skipped before the opening brace, then the
    // brace itself; the depth of 1 counts that brace, so the body ends at the brace that brings
    // the depth to 0.
    m_collected = m_trivia;
    m_collected += '{';
    m_depth = 1;
    EnterMode(Body);
}

int CSharpScanner::Peek(std::size_t offset)
{
    // Peek reads more input until the offset lies inside the buffer, and gives -1 once the input
    // is exhausted.
    while (m_position + offset >= m_length)
    {
        if (!Fill())
            return -1;
    }
    return static_cast<unsigned char>(m_buffer[m_position + offset]);
}

bool CSharpScanner::Fill()
{
    if (m_atEnd)
        return false;
    // Bytes before m_start belong to tokens already made or to skipped text, so they are dropped
    // to make room; m_position keeps its place relative to the kept bytes.
    if (m_start > 0)
    {
        std::memmove(m_buffer.get(), m_buffer.get() + m_start, m_length - m_start);
        m_length -= m_start;
        m_position -= m_start;
        m_start = 0;
    }
    // A buffer still full after dropping means a single token fills all of it, and a longer one
    // cannot be held.
    if (m_length == bufferSize)
        throw Failure("input buffer overflow, can't enlarge buffer because scanner uses REJECT",
                      "a token longer than " + std::to_string(bufferSize) + " bytes");
    const std::size_t read =
        std::fread(m_buffer.get() + m_length, 1, bufferSize - m_length, m_input);
    if (read == 0)
    {
        // A read of zero bytes is either an error, which ends the scan with the system reason, or
        // the end of the file, which stays marked so later calls need not read again.
        if (std::ferror(m_input))
            throw Failure("input in flex scanner failed",
                          std::string("the file could not be read (") + std::strerror(errno) + ")");
        m_atEnd = true;
        return false;
    }
    m_length += read;
    return true;
}

void CSharpScanner::Consume(std::size_t count, bool skipped)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        const char c = m_buffer[m_position + i];
        // Counting newlines here is the only place the line number advances, so every byte the
        // scanner passes must go through Consume; count must be at least 1, since the byte before
        // the new position is read.
        if (c == '\n')
            ++m_line;
        if (skipped)
            m_trivia += c;
    }
    m_position += count;
    m_atLineStart = m_buffer[m_position - 1] == '\n';
    // Skipped text is released at once so that Fill may drop it, whereas a token's bytes stay
    // until the next token starts.
    if (skipped)
        m_start = m_position;
}

std::string_view CSharpScanner::Matched() const
{
    return {m_buffer.get() + m_start, m_position - m_start};
}

int CSharpScanner::Next()
{
    // The trivia holds only the text skipped just before the token returned, which BeginBody then
    // copies.
    m_trivia.clear();
    for (;;)
    {
        // In body mode no tokens are made: the whole body up to its closing brace comes back as a
        // single '}'.
        if (m_condition == Body)
            return NextInBody();
        while (SkipBlanksAndComments())
        {
        }
        m_start = m_position;
        m_tokenLine = m_line;
        const int c = Peek(0);
        if (c < 0)
            return Noted(CSharpToken::EndOfInput);
        int token;
        if (IsLetter(c))
            token = Word();
        else if (c == '@')
            token = VerbatimIdentifierOrString();
        else if (IsDigit(c) || (c == '.' && IsDigit(Peek(1))))
            token = Number();
        else if (c == '\'')
            token = CharacterLiteral();
        else if (c == '"')
            token = StringLiteral();
        else
            token = Operator();
        // noToken means LexicalError skipped a character, so the loop tries again at the next one.
        if (token != noToken)
        {
            // The count of real tokens is what LexicalError weighs the errors against.
            ++m_tokens;
            return Noted(token);
        }
    }
}

int CSharpScanner::Noted(int token)
{
    m_closing = Closing::fits;
    char closes = 0;
    switch (token)
    {
    case CSharpToken::EndOfInput:
        m_tokenLine = m_atLineStart && m_line > 1 ? m_line - 1 : m_line;
        return token;
    case '(':
    case '{':
        m_open.push_back({static_cast<char>(token), m_tokenLine});
        return token;
    case CSharpToken::OpenBracket:
        m_open.push_back({'[', m_tokenLine});
        return token;
    case ')':
        closes = '(';
        break;
    case '}':
        closes = '{';
        break;
    case CSharpToken::CloseBracket:
        closes = '[';
        break;
    default:
        return token;
    }
    // A closer that matches the innermost open bracket removes it; otherwise nothing is removed
    // and the closer is marked crosses when a bracket of its kind is open further out, as in "( {
    // )", or stray when none is, as in a lone "}".
    if (!m_open.empty() && m_open.back().bracket == closes)
        m_open.pop_back();
    else
        m_closing = std::ranges::any_of(m_open, [closes](const OpenBracket& open)
                                        { return open.bracket == closes; })
                        ? Closing::crosses
                        : Closing::stray;
    return token;
}

int CSharpScanner::NextInBody()
{
    while (Peek(0) >= 0)
    {
        // What the buffer holds, up to the brace that closes the body.
        const char* const begin = m_buffer.get() + m_position;
        const char* const end = m_buffer.get() + m_length;
        const char* at = begin;
        // Braces are counted byte by byte across what the buffer holds; the loop stops just after
        // the brace that closes the body, or at the buffer end so that more can be read.
        while (at != end && m_depth > 0)
        {
            const char c = *at++;
            if (c == '{')
                ++m_depth;
            else if (c == '}')
                --m_depth;
        }
        m_collected.append(begin, at);
        // m_start is moved up before and after Consume so that Fill may drop body bytes already
        // copied, which lets a body be longer than the buffer.
        m_start = m_position;
        Consume(static_cast<std::size_t>(at - begin), false);
        m_start = m_position;
        if (m_depth == 0)
        {
            LeaveMode();
            m_tokenLine = m_line;
            return Noted('}');
        }
    }
    // The input ended before the body closed.
    return Noted(CSharpToken::EndOfInput);
}

// Skips one run of blanks, a comment or a "#" line; false when the next character starts none.
bool CSharpScanner::SkipBlanksAndComments()
{
    m_start = m_position;
    const int c = Peek(0);
    // A line whose first non-blank character is '#' is skipped whole, blanks included.
    if (m_atLineStart && (c == ' ' || c == '\t' || c == '#'))
    {
        std::size_t blanks = 0;
        while (Peek(blanks) == ' ' || Peek(blanks) == '\t')
            ++blanks;
        if (Peek(blanks) == '#')
        {
            SkipLine();
            return true;
        }
    }
    if (IsCSharpSpace(c))
    {
        Consume(1, true);
        return true;
    }
    if (c != '/')
        return false;
    const int second = Peek(1);
    if (second == '/')
    {
        SkipLine();
        return true;
    }
    if (second != '*')
        return false;
    Consume(2, true);
    while (Peek(0) >= 0)
    {
        if (Peek(0) == '*' && Peek(1) == '/')
        {
            Consume(2, true);
            break;
        }
        Consume(1, true);
    }
    return true;
}

// Skips the rest of the line with its newline.
void CSharpScanner::SkipLine()
{
    for (int c; (c = Peek(0)) >= 0;)
    {
        Consume(1, true);
        if (c == '\n')
            return;
    }
}

int CSharpScanner::Word()
{
    std::size_t length = 1;
    while (IsLetter(Peek(length)) || IsDigit(Peek(length)))
        ++length;
    Consume(length, false);
    const std::string_view text = Matched();
    // The keyword table must be sorted for lower_bound; a keyword's code is Abstract plus its
    // place in the table, and keywords are recognised in every mode.
    const auto keyword = std::lower_bound(keywords.begin(), keywords.end(), text);
    if (keyword != keywords.end() && *keyword == text)
        return CSharpToken::Abstract + static_cast<int>(keyword - keywords.begin());
    if (m_condition == AttributeTarget)
    {
        const auto target = std::find(attributeTargets.begin(), attributeTargets.end(), text);
        if (target != attributeTargets.end())
            return CSharpToken::FirstAttributeTarget +
                   static_cast<int>(target - attributeTargets.begin());
    }
    // "get", "set", "add" and "remove" are accessor words only in their modes; anywhere else they
    // are identifiers.
    if (m_condition == PropertyAccessor && (text == "get" || text == "set"))
        return text == "get" ? CSharpToken::Get : CSharpToken::Set;
    if (m_condition == EventAccessor && (text == "add" || text == "remove"))
        return text == "add" ? CSharpToken::Add : CSharpToken::Remove;
    // The token value of an identifier is its symbol index, found or newly added.
    m_value = m_symbols.FindOrAdd(text);
    return CSharpToken::Identifier;
}

int CSharpScanner::VerbatimIdentifierOrString()
{
    if (IsLetter(Peek(1)))
    {
        std::size_t length = 2;
        while (IsLetter(Peek(length)) || IsDigit(Peek(length)))
            ++length;
        Consume(length, false);
        return CSharpToken::Identifier;
    }
    if (Peek(1) != '"')
        return LexicalError();
    // In a verbatim string, a doubled quote stands for a single quote and the string goes on; for
    // example, @"a""b" closes only at its last quote, and the string may span lines.
    for (std::size_t length = 2;;)
    {
        const int c = Peek(length);
        if (c < 0)
            return LexicalError();
        ++length;
        if (c == '"')
        {
            if (Peek(length) != '"')
            {
                Consume(length, false);
                return CSharpToken::StringLiteral;
            }
            ++length;
        }
    }
}

// The length of the literal with its suffix u, l, ul or lu (either case) when one follows.
std::size_t CSharpScanner::IntegerSuffixEnd(std::size_t length)
{
    // For "10uL", the 'u' is found at offset 2, then 'L' at offset 3, giving 4; for "10lL", the
    // second 'L' is no 'u', so the result is 3 and the second 'L' is left for the next token.
    if (!IsOneOf(Peek(length), "uUlL"))
        return length;
    const bool unsignedFirst = IsOneOf(Peek(length), "uU");
    ++length;
    return IsOneOf(Peek(length), unsignedFirst ? "lL" : "uU") ? length + 1 : length;
}

int CSharpScanner::Number()
{
    // A hexadecimal literal needs a digit after "0x", so "0x" on its own reads as 0 followed by
    // the word x.
    if (Peek(0) == '0' && (Peek(1) == 'x' || Peek(1) == 'X') && IsHexDigit(Peek(2)))
    {
        std::size_t length = 3;
        while (IsHexDigit(Peek(length)))
            ++length;
        Consume(IntegerSuffixEnd(length), false);
        m_value = 0;
        return CSharpToken::IntegerLiteral;
    }
    std::size_t length = 0;
    while (IsDigit(Peek(length)))
        ++length;
    bool real = false;
    // A dot counts only when a digit follows it, so in "1.ToString" the 1 is an integer and the
    // dot is an operator.
    if (Peek(length) == '.' && IsDigit(Peek(length + 1)))
    {
        real = true;
        length += 2;
        while (IsDigit(Peek(length)))
            ++length;
    }
    if (IsOneOf(Peek(length), "eE"))
    {
        std::size_t exponent = length + 1;
        if (IsOneOf(Peek(exponent), "+-"))
            ++exponent;
        // An exponent is taken only when digits follow it: "1e3" is real, while in "1e" the number
        // is 1 and the 'e' starts a word.
        if (IsDigit(Peek(exponent)))
        {
            real = true;
            length = exponent;
            while (IsDigit(Peek(length)))
                ++length;
        }
    }
    // A real suffix makes the literal real even without a dot or exponent; for "1.5e3f", the
    // length reaches 5 and six bytes are consumed.
    if (IsOneOf(Peek(length), "fFdDmM"))
    {
        Consume(length + 1, false);
        return CSharpToken::RealLiteral;
    }
    if (real)
    {
        Consume(length, false);
        return CSharpToken::RealLiteral;
    }
    Consume(IntegerSuffixEnd(length), false);
    m_value = DecimalValue(Matched());
    return CSharpToken::IntegerLiteral;
}

int CSharpScanner::CharacterLiteral()
{
    std::size_t length = 1;
    const int c = Peek(1);
    if (c == '\\')
    {
        const int escaped = Peek(2);
        if (escaped < 0 || escaped == '\n')
            return LexicalError();
        length = 3;
        // For '\x41', the hex digits carry the length to 5, and the quote at offset 5 gives six
        // bytes; for '\n', the quote is at offset 3.
        if (escaped == 'x' || escaped == 'u' || escaped == 'U')
        {
            while (IsHexDigit(Peek(length)))
                ++length;
        }
    }
    else if (c < 0 || c == '\'' || c == '\n')
        return LexicalError();
    else
        length = 2;
    if (Peek(length) != '\'')
        return LexicalError();
    Consume(length + 1, false);
    return CSharpToken::CharacterLiteral;
}

int CSharpScanner::StringLiteral()
{
    for (std::size_t length = 1;;)
    {
        const int c = Peek(length);
        if (c < 0 || c == '\n')
            return LexicalError();
        if (c == '\\')
        {
            // A backslash takes the next byte with it, so an escaped quote does not end the
            // string, but a backslash at the end of the line is an error.
            if (Peek(length + 1) < 0 || Peek(length + 1) == '\n')
                return LexicalError();
            length += 2;
            continue;
        }
        ++length;
        if (c == '"')
        {
            Consume(length, false);
            return CSharpToken::StringLiteral;
        }
    }
}

int CSharpScanner::Operator()
{
    const int c = Peek(0);
    if (c == '[')
    {
        std::size_t length = 1;
        // Only commas and blanks between the brackets, as in "[ , ]", make a single rank-specifier
        // token; anything else, as in "[0]", leaves '[' as an open bracket.
        while (Peek(length) == ',' || IsCSharpSpace(Peek(length)))
            ++length;
        if (Peek(length) == ']')
        {
            Consume(length + 1, false);
            return CSharpToken::RankSpecifier;
        }
        Consume(1, false);
        return CSharpToken::OpenBracket;
    }
    if (c == ']' || c == ',')
    {
        Consume(1, false);
        return c == ']' ? CSharpToken::CloseBracket : CSharpToken::Comma;
    }
    for (const OperatorText& op : operators)
    {
        std::size_t matched = 0;
        while (matched < op.text.size() &&
               Peek(matched) == static_cast<unsigned char>(op.text[matched]))
            ++matched;
        if (matched == op.text.size())
        {
            Consume(matched, false);
            return op.code;
        }
    }
    if (IsOneOf(c, singleCharacters))
    {
        Consume(1, false);
        return c;
    }
    return LexicalError();
}

// The number of bytes of the well-formed character beyond ASCII at the token start that is no
// control character; 0 when none starts there.
std::size_t CSharpScanner::WideCharacterLength()
{
    char bytes[4];
    std::size_t count = 0;
    // Only bytes at or above 0x80 are gathered, at most four, for decoding as one character.
    for (int c; count < sizeof bytes && (c = Peek(count)) >= 0x80; ++count)
        bytes[count] = static_cast<char>(c);
    const DecodedCharacter character = FirstCharacter({bytes, count});
    return IsControlCharacter(character.code) ? 0 : character.length;
}

// Reports the character at the token start and skips it; no token. A control character there
// (Ctrl-Z, which old editors end a file with, aside), or too many errors, ends the scan.
int CSharpScanner::LexicalError()
{
    // The report starts at the token start, whatever the rule peeked at.
    m_position = m_start;
    const int c = Peek(0);
    // A control character other than Ctrl-Z means the input is taken as no source, and the scan
    // ends at once.
    if (c < 0x80 && c != 0x1A && IsControlCharacter(static_cast<char32_t>(c)))
    {
        char reason[64];
        std::snprintf(reason, sizeof reason, "control character 0x%02X on line %d", c, m_line);
        throw CSharpNotSource(reason);
    }
    // The bytes of a character beyond ASCII are reported one by one, and do not count.
    const bool wide = m_wideBytesLeft > 0 || (m_wideBytesLeft = WideCharacterLength()) > 0;
    if (wide)
        --m_wideBytesLeft;
    const std::string text(1, static_cast<char>(c));
    std::fprintf(stderr, "%d:lexical error (%s) [%s]\n", m_line, "invalid token", text.c_str());
    // The bad byte is consumed as skipped text, so it joins the trivia and its line is counted.
    Consume(1, true);
    // The scan ends only when the errors pass maxLexicalErrors and also outnumber the tokens made,
    // so a long file with a few stray characters still reads.
    if (!wide && ++m_errors > maxLexicalErrors && m_errors > m_tokens)
    {
        char reason[64];
        std::snprintf(reason, sizeof reason, "%d characters that start no token by line %d",
                      m_errors, m_line);
        throw CSharpNotSource(reason);
    }
    return noToken;
}
