#pragma once

#include "gen_reports/CSharpScanner.h"
#include "platform/core/CString.h"

#include <cstddef>
#include <string>
#include <vector>

class CSharpParser;

// The input is not C# of the accepted language: what was found where, and what was expected.
struct CSharpSyntaxError
{
    std::string reason;
};

// The input nests deeper than the parser's stack allows, by the line.
struct CSharpStackOverflow
{
    int line;
};

// The C# grammar, read by recursive descent over the scanner's tokens: C# 2.0 without generic
// type arguments. Calls the parser's index actions where a class, a method header, a parameter
// or a method's end is read, and switches the scanner's modes for attribute sections, accessor
// blocks and method bodies.
class CSharpGrammar
{
public:
    CSharpGrammar(CSharpScanner& scanner, CSharpParser& parser);

    // Reads the whole input; throws CSharpSyntaxError or CSharpStackOverflow.
    void CompilationUnit();

private:
    struct Token
    {
        int code;
        int value;
        int line;
        // The text, cut short when long, where neither the code nor the symbol names it: its
        // place in m_texts.
        std::size_t textStart;
        std::size_t textLength;
        CSharpScanner::OpenBracket innermost;
        CSharpScanner::Closing closing;
    };

    // One open level of the grammar; too many end the parse.
    class Level
    {
    public:
        explicit Level(CSharpGrammar& grammar);
        ~Level() { --m_grammar.m_depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        CSharpGrammar& m_grammar;
    };

    int Code(std::size_t ahead = 0);
    // The first token not taken; Code() has read it.
    const Token& Ahead() const { return m_ahead[m_next]; }
    // The token as a message names it.
    std::string Shown(const Token& token) const;
    // The token taken is kept until the next is taken: nesting grows no copy of it on the stack.
    const Token& Take();
    void Expect(int code);
    bool Accept(int code);
    int ExpectIdentifier();
    // A syntax error at the current token, or at the token taken where expected was not.
    [[noreturn]] void Fail();
    [[noreturn]] void Fail(const Token& found, const char* expected = nullptr);
    // Takes the token that opens a scanner mode; nothing may have been read past it.
    void TakeLast(int code);

    void UsingDirectives();
    void NamespaceMember();
    void TypeDeclaration();
    void Attributes();
    void Modifiers();
    void QualifiedName();
    void TypeList();

    void ClassDeclaration();
    void StructDeclaration();
    void ClassBody();
    void InterfaceDeclaration();
    void InterfaceMember();
    void EnumDeclaration();
    void DelegateDeclaration();
    void MemberDeclaration();
    void EventDeclaration();
    void MethodRest(CString returnType, int nameSymbol);
    void FormalParameters(int closing, bool recorded);
    void AccessorBlock(int mode);
    void FunctionBody();
    void VariableDeclarators();
    void DeclaratorsRest();
    void ParameterList(bool recorded);
    void IndexerRest();

    bool IsPredefinedType(int code) const;
    CString Type();
    CString PredefinedTypeText(int code) const;
    // The tokens from ahead on form a type name; the offset behind it, or 0 when they do not.
    std::size_t TypeShapeEnd(std::size_t ahead);

    void Statement();
    void Block();
    void ParenthesizedExpression();
    void SwitchBlock();
    void TryStatement();
    bool IsLocalDeclaration();
    void LocalDeclaration();
    void ForStatement();
    void ExpressionList(int closing);

    void Expression();
    void Conditional();
    void Binary(int minimumLevel);
    void Unary();
    void Primary();
    void NewExpression();
    void Arguments(int closing);
    void VariableInitializer();
    bool IsCast();

    CSharpScanner& m_scanner;
    CSharpParser& m_parser;
    // The tokens read ahead from m_next on; the list empties when all are taken.
    std::vector<Token> m_ahead;
    std::size_t m_next = 0;
    // The texts of the tokens read ahead and of the token taken.
    std::string m_texts;
    Token m_taken{};
    int m_depth = 0;
};
