/*
 * Checks a generated classic ASP page before it is saved. SplitPage cuts the page into islands
 * between "<%" and "%>", and TokenisedCode breaks the code and output islands into logical lines
 * of tokens, once. CheckCodeLines reports unclosed strings and VBScript blocks that do not pair
 * up. WrittenValuesOf finds values taken from Request, or from objects the script sets, that are
 * written into the page without the encoding their place in the markup needs. Each problem is a
 * text that starts "line N: ". SaveClassicPage saves the page only when there are none; otherwise
 * it reports the first one together with its line's text.
 */
#include "gen_classic/PageCheck.h"

#include "gen_classic/ClassicText.h"
#include "gen_classic/RequestReader.h"
#include "model/GenerationReport.h"
#include "platform/core/TextBytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{
// The lines of a text by position, counted from where the last question stood, so that
// asking in the order of the text reads it once.
class LineCounter
{
public:
    // Keeps a reference to the text, so the text must outlive the counter.
    explicit LineCounter(const std::string& text) : m_text(text) {}

    int LineAt(std::size_t position)
    {
        // Asking for an earlier position restarts the count from the top: after LineAt(100),
        // LineAt(40) recounts from 0.
        if (position < m_position)
        {
            m_position = 0;
            m_line = 1;
        }
        // Adds the line ends between the last position and this one. The line number is 1 plus the
        // number of line ends before the position.
        m_line += static_cast<int>(
            std::count(m_text.begin() + static_cast<std::ptrdiff_t>(m_position),
                       m_text.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
        m_position = position;
        return m_line;
    }

private:
    const std::string& m_text;
    std::size_t m_position = 0;
    int m_line = 1;
};

// One word, string or sign of a VBScript line, a view of the line; strings keep their quotes.
struct Token
{
    // A view into the text that was tokenised, valid only while that text lives.
    std::string_view text;
    bool word = false;
};

// The character classes of VBScript's ASCII syntax, without the locale.
bool IsBlank(char c)
{
    // A space, or any character from tab to carriage return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsWordCharacter(char c)
{
    const char lower = LowerAscii(c);
    return (lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The token is a word that is the keyword (given in lower case) in any case.
bool Is(const Token& token, std::string_view keyword)
{
    // Only the token's characters are lowered, so the keyword must be given in lower case. Strings
    // and signs never match a keyword.
    return token.word && token.text.size() == keyword.size() &&
           std::equal(token.text.begin(), token.text.end(), keyword.begin(),
                      [](char c, char k) { return LowerAscii(c) == k; });
}

// The tokens of one logical line (continuations joined) in place of those before; a string left
// open is a problem.
void Tokenise(std::string_view line, std::vector<Token>& tokens, bool& openString)
{
    // The caller reuses the vector, so it is cleared first.
    tokens.clear();
    openString = false;
    for (std::size_t i = 0; i < line.size();)
    {
        const char c = line[i];
        if (IsBlank(c))
        {
            ++i;
            continue;
        }
        // An apostrophe outside a string starts a comment, which ends the line's tokens.
        if (c == '\'')
            return;
        if (c == '"')
        {
            std::size_t end = i + 1;
            for (;; ++end)
            {
                // The line ended inside the string. The tokens before the string are kept, and the
                // string itself is not.
                if (end >= line.size())
                {
                    openString = true;
                    return;
                }
                // Two quotes in a row are an escaped quote, so "a""b" is a single token.
                if (line[end] == '"')
                {
                    if (end + 1 < line.size() && line[end + 1] == '"')
                    {
                        ++end;
                        continue;
                    }
                    break;
                }
            }
            tokens.push_back({line.substr(i, end + 1 - i), false});
            i = end + 1;
            continue;
        }
        if (IsWordCharacter(c))
        {
            std::size_t end = i;
            while (end < line.size() && IsWordCharacter(line[end]))
                ++end;
            const Token word{line.substr(i, end - i), true};
            // Rem counts as a comment only as the first token of the line.
            if (tokens.empty() && Is(word, "rem"))
                return;
            tokens.push_back(word);
            i = end;
            continue;
        }
        // Any other character is a sign of its own, so "<>" is two tokens.
        tokens.push_back({line.substr(i, 1), false});
        ++i;
    }
}

// Calls take(line, number) for each logical line of the island: physical lines joined where one
// ends in " _".
template <class Take> void ForEachLogicalLineOf(const PageIsland& island, const Take& take)
{
    // pending holds the joined text of a logical line while its physical lines continue.
    std::string pending;
    const std::string_view text = island.text;
    int line = island.line;
    int start = line;
    for (std::size_t from = 0; from < text.size(); ++line)
    {
        std::size_t to = text.find('\n', from);
        if (to == std::string_view::npos)
            to = text.size();
        std::string_view physical = text.substr(from, to - from);
        // When the text ends in a line end, there is no empty last line, because from then reaches
        // the size.
        from = to + 1;
        // A carriage return before the line end is treated as part of the line end.
        if (physical.ends_with('\r'))
            physical.remove_suffix(1);
        if (pending.empty())
            start = line;
        std::string_view trimmed = physical;
        while (!trimmed.empty() && IsBlank(trimmed.back()))
            trimmed.remove_suffix(1);
        // A continuation is a "_" after a blank at the end of the line. The "_" is dropped, and a
        // blank keeps the parts apart.
        if (trimmed.size() >= 2 && trimmed.back() == '_' && IsBlank(trimmed[trimmed.size() - 2]))
        {
            pending.append(trimmed.substr(0, trimmed.size() - 1)).append(" ");
            continue;
        }
        // An unjoined line is passed as a view into the island's text. Only a joined line is a
        // view of pending, and pending is cleared after the call.
        if (pending.empty())
            take(physical, start);
        else
        {
            pending.append(physical);
            take(std::string_view(pending), start);
            pending.clear();
        }
    }
    // A continuation on the island's last line still yields what was gathered.
    if (!pending.empty())
        take(std::string_view(pending), start);
}

// The logical lines of the code islands and the output expressions, each tokenised once for the
// checks that read them.
struct CodeLines
{
    // A line's tokens are tokens[first, first + count).
    struct Line
    {
        std::size_t first = 0;
        std::size_t count = 0;
        // The island it stands in.
        std::size_t island = 0;
        // The page line of the logical line's first physical line.
        int line = 1;
        bool openString = false;
        // A line of an output expression, which holds no statement.
        bool output = false;
    };

    std::span<const Token> Tokens(std::size_t first, std::size_t count) const
    {
        return std::span<const Token>(tokens).subspan(first, count);
    }

    // In island order, and within each island in line order.
    std::vector<Line> lines;
    // The lines' tokens, views of their islands' texts or of the joined lines.
    std::vector<Token> tokens;
    // The logical lines joined from several physical ones.
    std::deque<std::string> joinedLines;
};

CodeLines TokenisedCode(const std::vector<PageIsland>& islands)
{
    CodeLines code;
    std::vector<Token> tokens;
    for (std::size_t index = 0; index < islands.size(); ++index)
    {
        const PageIsland& island = islands[index];
        // Only code islands (kind ' ') and output islands (kind '=') are read. Directive islands
        // are skipped.
        if (island.kind != ' ' && island.kind != '=')
            continue;
        ForEachLogicalLineOf(
            island,
            [&](std::string_view text, int line)
            {
                const std::string_view own = island.text;
                // A view lying outside the island's text is the joined buffer, which is cleared
                // after this call, so it is copied into joinedLines. A deque does not move its
                // elements as it grows, so earlier views stay valid.
                if (text.data() < own.data() || text.data() + text.size() > own.data() + own.size())
                    text = code.joinedLines.emplace_back(text);
                bool openString = false;
                // tokens is one buffer shared by all lines. Its contents are appended to
                // code.tokens, whose views point into the island texts or into joinedLines.
                Tokenise(text, tokens, openString);
                // first is the index where this line's tokens will start in code.tokens.
                code.lines.push_back({code.tokens.size(), tokens.size(), index, line, openString,
                                      island.kind == '='});
                code.tokens.insert(code.tokens.end(), tokens.begin(), tokens.end());
            });
    }
    return code;
}

// Pairs VBScript block openers with their closers using a stack of open blocks, each stored with
// the line it opened on. Problems go into the caller's list.
class BlockChecker
{
public:
    explicit BlockChecker(std::vector<std::string>& problems) : m_problems(problems) {}

    void Line(std::span<const Token> tokens, int line)
    {
        std::size_t start = 0;
        // Runs one past the end, so the statement after the last ":" is checked too.
        for (std::size_t i = 0; i <= tokens.size(); ++i)
        {
            if (i < tokens.size() && tokens[i].text != ":")
                continue;
            const std::span<const Token> statement = tokens.subspan(start, i - start);
            start = i + 1;
            // A one-line If takes the rest of the line: in "If a Then b : c", b and c are not
            // checked.
            if (Statement(statement, line))
                return;
        }
    }

    void Finish()
    {
        // Reported from the outermost block inward.
        for (const auto& [block, line] : m_open)
            m_problems.push_back("line " + std::to_string(line) + ": " + block +
                                 " is never closed");
    }

private:
    // True when the statement took the rest of the line (a one-line If).
    bool Statement(std::span<const Token> statement, int line)
    {
        if (statement.empty())
            return false;
        // A leading Public or Private is skipped, so "Private Sub X" opens a Sub.
        const std::size_t first = Is(statement[0], "public") || Is(statement[0], "private") ? 1 : 0;
        if (first >= statement.size())
            return false;
        const Token& head = statement[first];
        // An empty token matches no keyword, so it serves as next when the statement has no second
        // token.
        const Token none;
        const Token& next = first + 1 < statement.size() ? statement[first + 1] : none;
        if (Is(head, "if"))
        {
            const auto then = std::find_if(statement.begin(), statement.end(),
                                           [](const Token& token) { return Is(token, "then"); });
            // A Then that ends the statement opens a block If. Words after the Then make a
            // one-line If, which opens nothing.
            if (then == statement.end())
                Problem(line, "If without Then");
            else if (then + 1 == statement.end())
                m_open.emplace_back("If", line);
            return true;
        }
        // Else, ElseIf and Case only check that the innermost block is theirs; they close nothing.
        if (Is(head, "elseif") || Is(head, "else"))
            Expect("If", Is(head, "else") ? "Else" : "ElseIf", line, false);
        else if (Is(head, "end"))
            Close(next, line);
        else if (Is(head, "for"))
            m_open.emplace_back("For", line);
        else if (Is(head, "next"))
            Expect("For", "Next", line, true);
        else if (Is(head, "while"))
            m_open.emplace_back("While", line);
        else if (Is(head, "wend"))
            Expect("While", "Wend", line, true);
        else if (Is(head, "do"))
            m_open.emplace_back("Do", line);
        else if (Is(head, "loop"))
            Expect("Do", "Loop", line, true);
        else if (Is(head, "sub") || Is(head, "function"))
            m_open.emplace_back(Is(head, "sub") ? "Sub" : "Function", line);
        else if (Is(head, "select") && Is(next, "case"))
            m_open.emplace_back("Select", line);
        else if (Is(head, "case"))
            Expect("Select", "Case", line, false);
        else if (Is(head, "with"))
            m_open.emplace_back("With", line);
        // A statement with any other head, such as Dim or Exit For, changes nothing. Select opens
        // a block only when Case follows it.
        return false;
    }

    void Close(const Token& what, int line)
    {
        // End followed by one of these words closes the innermost block, but only if it is that
        // block.
        static const std::pair<const char*, const char*> closers[] = {{"if", "If"},
                                                                      {"sub", "Sub"},
                                                                      {"function", "Function"},
                                                                      {"select", "Select"},
                                                                      {"with", "With"}};
        for (const auto& [word, block] : closers)
        {
            if (Is(what, word))
            {
                Expect(block, std::string("End ") + block, line, true);
                return;
            }
        }
        // A bare End, with nothing after it, is let through.
        if (what.text.empty())
            return;
        std::string shown(what.text);
        // Words are shown in lower case, and signs as they are.
        if (what.word)
            std::ranges::transform(shown, shown.begin(), LowerAscii);
        Problem(line, "End " + shown + " closes nothing known");
    }

    void Expect(const std::string& block, const std::string& statement, int line, bool pop)
    {
        // Only the innermost block is tested, and a mismatch pops nothing. For example, a Next
        // inside For then If reports "Next outside For (innermost open block: If)", and Finish
        // later reports both blocks as never closed.
        if (m_open.empty() || m_open.back().first != block)
        {
            Problem(line,
                    statement + " outside " + block +
                        (m_open.empty() ? std::string()
                                        : " (innermost open block: " + m_open.back().first + ")"));
            return;
        }
        if (pop)
            m_open.pop_back();
    }

    void Problem(int line, const std::string& text)
    {
        m_problems.push_back("line " + std::to_string(line) + ": " + text);
    }

    std::vector<std::string>& m_problems;
    std::vector<std::pair<std::string, int>> m_open;
};
} // namespace

// Cuts the page into islands, each from a "<%" to the next "%>", in page order. A "=" or "@" right
// after the "<%" becomes the island's kind. start is the index of the "<", and end is the index
// just past the "%>".
std::vector<PageIsland> SplitPage(const std::string& page, std::vector<std::string>& problems)
{
    std::vector<PageIsland> islands;
    LineCounter lines(page);
    std::size_t position = 0;
    for (;;)
    {
        const std::size_t open = page.find("<%", position);
        // A "%>" before the next "<%" is stray. The position moves past each island, so each stray
        // is reported once.
        const std::size_t strayClose = page.find("%>", position);
        if (strayClose != std::string::npos && (open == std::string::npos || strayClose < open))
            problems.push_back("line " + std::to_string(lines.LineAt(strayClose)) +
                               ": %> without <%");
        if (open == std::string::npos)
            break;
        const std::size_t close = page.find("%>", open + 2);
        // An unclosed "<%" ends the scan, and the rest of the page gives no island.
        if (close == std::string::npos)
        {
            problems.push_back("line " + std::to_string(lines.LineAt(open)) + ": <% without %>");
            break;
        }
        PageIsland island;
        std::size_t body = open + 2;
        // For example, "a <%= x %> b" gives kind '=', text " x ", start 2 and end 10.
        if (body < page.size() && (page[body] == '=' || page[body] == '@'))
            island.kind = page[body++];
        island.text = page.substr(body, close - body);
        // Positions only grow here, so LineCounter reads the page once.
        island.line = lines.LineAt(open);
        island.start = open;
        island.end = close + 2;
        // A nested "<%" is reported, but the island is kept, cut at the first "%>".
        if (island.text.find("<%") != std::string::npos)
            problems.push_back("line " + std::to_string(island.line) + ": <% inside a block");
        islands.push_back(island);
        position = close + 2;
    }
    return islands;
}

namespace
{
// String and block problems come in line order, and the blocks still open at the end come last.
std::vector<std::string> CheckCodeLines(const CodeLines& code)
{
    std::vector<std::string> problems;
    const auto stringNotClosed = [&problems](int line)
    { problems.push_back("line " + std::to_string(line) + ": string not closed"); };
    BlockChecker blocks(problems);
    // An output expression holds no block, but its strings close as a script's do.
    for (const CodeLines::Line& line : code.lines)
    {
        // An open string is reported on output lines too. On a code line, the tokens before the
        // string still go to the block check.
        if (line.openString)
            stringNotClosed(line.line);
        if (!line.output)
            blocks.Line(code.Tokens(line.first, line.count), line.line);
    }
    blocks.Finish();
    return problems;
}
} // namespace

// Checks the islands alone, without the markup and without the written values.
std::vector<std::string> CheckVbScript(const std::vector<PageIsland>& islands)
{
    return CheckCodeLines(TokenisedCode(islands));
}

namespace
{
// Where a value written into the page lands, by the encoding that makes it text there.
enum class MarkupPlace
{
    // Text, a comment or an attribute value between double quotes: HTML- or URL-encoded.
    text,
    // Elsewhere in a tag: URL-encoded, which leaves no blank, quote or bracket.
    tag,
    // A script: a script string of its own, or URL-encoded.
    script,
};

// Follows the markup of a page between its islands far enough to tell where a value lands.
class MarkupScanner
{
public:
    // Keeps its state between calls, so a tag or attribute value that an island cuts in two goes
    // on in the next stretch of markup.
    void Read(std::string_view markup)
    {
        for (std::size_t at = 0; at < markup.size(); ++at)
        {
            // Text, a script and a comment change only at a "<", and a comment's at a "-".
            if (m_state == State::text || m_state == State::scriptText || m_state == State::comment)
            {
                at = markup.find(m_state == State::comment ? '-' : '<', at);
                if (at == std::string_view::npos)
                    return;
            }
            // Take gives the extra characters it consumed, and the loop's step then moves past the
            // last of them.
            at += Take(markup, at);
        }
    }

    // A value written here: one character of text, of a tag or of an attribute value.
    void ReadValue() { Read("x"); }

    MarkupPlace Place() const
    {
        switch (m_state)
        {
        case State::text:
        case State::comment:
            return MarkupPlace::text;
        case State::scriptText:
            return MarkupPlace::script;
        case State::quoted:
            // For example, in <input onclick="f('<%=v%>')"> the place is script. With single
            // quotes around the attribute value it would be tag. A value starting "javascript:"
            // counts the same way.
            if (m_attribute.starts_with("on") || m_value.starts_with("javascript:"))
                return m_quote == '"' ? MarkupPlace::script : MarkupPlace::tag;
            return m_quote == '"' ? MarkupPlace::text : MarkupPlace::tag;
        // Tag names, bare values and the rest of a tag count as tag.
        default:
            return MarkupPlace::tag;
        }
    }

private:
    enum class State
    {
        text,
        comment,
        scriptText,
        tagName,
        inTag,
        attributeName,
        afterName,
        beforeValue,
        quoted,
        bare,
    };

    static bool StartsAt(std::string_view markup, std::size_t at, std::string_view part)
    {
        // part must be in lower case, and the markup is compared without case. Near the end of the
        // markup it gives false.
        return markup.size() - at >= part.size() &&
               std::equal(part.begin(), part.end(),
                          markup.begin() + static_cast<std::ptrdiff_t>(at),
                          [](char p, char c) { return p == LowerAscii(c); });
    }

    // Takes the character at the place; gives how many characters after it it took too.
    std::size_t Take(std::string_view markup, std::size_t at)
    {
        const char c = markup[at];
        switch (m_state)
        {
        case State::text:
            // Returns 3, so "!--" is not read again as text.
            if (StartsAt(markup, at, "<!--"))
            {
                m_state = State::comment;
                return 3;
            }
            // A "<" followed by a word character or "/" opens a tag; any other "<", as in "a < b",
            // stays text. The name is read from the next character, so "</script" gives the name
            // "/script".
            if (c == '<' && at + 1 < markup.size() &&
                (IsWordCharacter(markup[at + 1]) || markup[at + 1] == '/'))
            {
                m_state = State::tagName;
                m_tag.clear();
            }
            return 0;
        case State::comment:
            if (StartsAt(markup, at, "-->"))
            {
                m_state = State::text;
                return 2;
            }
            return 0;
        case State::scriptText:
            // Inside a script, only "</script" leaves it; any other "<" is script text.
            if (StartsAt(markup, at, "</script"))
            {
                m_state = State::tagName;
                m_tag.clear();
            }
            return 0;
        case State::tagName:
        {
            // The name runs to a blank or a ">". A blank moves on to the attributes, and ">" ends
            // the tag. If the run reaches the end of the markup, the state stays and the name goes
            // on in the next Read.
            const std::size_t end =
                RunEnd(markup, at, [](char k) { return IsBlank(k) || k == '>'; });
            for (const char k : markup.substr(at, end - at))
                m_tag += LowerAscii(k);
            if (end < markup.size() && IsBlank(markup[end]))
                m_state = State::inTag;
            else if (end < markup.size())
                EndTag();
            return Taken(markup, at, end);
        }
        case State::inTag:
        case State::afterName:
            // "=" counts only after a name. "/" and blanks between attributes are passed over, and
            // any other character starts an attribute name.
            if (c == '>')
                EndTag();
            else if (c == '=' && m_state == State::afterName)
                m_state = State::beforeValue;
            else if (!IsBlank(c) && c != '/')
            {
                m_state = State::attributeName;
                m_attribute.assign(1, LowerAscii(c));
            }
            return 0;
        case State::attributeName:
        {
            // Like the tag name: "=" moves on to the value, a blank moves to afterName, ">" ends
            // the tag, and the end of the markup leaves the name open.
            const std::size_t end =
                RunEnd(markup, at, [](char k) { return k == '=' || IsBlank(k) || k == '>'; });
            for (const char k : markup.substr(at, end - at))
                m_attribute += LowerAscii(k);
            if (end < markup.size() && markup[end] == '=')
                m_state = State::beforeValue;
            else if (end < markup.size() && IsBlank(markup[end]))
                m_state = State::afterName;
            else if (end < markup.size())
                EndTag();
            return Taken(markup, at, end);
        }
        case State::beforeValue:
            m_value.clear();
            if (c == '"' || c == '\'')
            {
                m_state = State::quoted;
                m_quote = c;
            }
            else if (c == '>')
                EndTag();
            else if (!IsBlank(c))
            {
                m_state = State::bare;
                m_value += LowerAscii(c);
            }
            return 0;
        case State::quoted:
        {
            const std::size_t end = RunEnd(markup, at, [this](char k) { return k == m_quote; });
            // Keeps at most 16 lower-case characters, without leading blanks, which is enough to
            // test for "javascript:".
            for (std::size_t k = at; k < end && m_value.size() < 16; ++k)
                if (!(m_value.empty() && IsBlank(markup[k])))
                    m_value += LowerAscii(markup[k]);
            // The value ends at the matching quote. A value cut by an island keeps the quoted
            // state.
            if (end < markup.size())
                m_state = State::inTag;
            return Taken(markup, at, end);
        }
        case State::bare:
        {
            const std::size_t end =
                RunEnd(markup, at, [](char k) { return IsBlank(k) || k == '>'; });
            if (end < markup.size() && IsBlank(markup[end]))
                m_state = State::inTag;
            else if (end < markup.size())
                EndTag();
            return Taken(markup, at, end);
        }
        }
        return 0;
    }

    // Where the run of characters from the place ends: the first that stops it, or the end.
    template <class Stops>
    static std::size_t RunEnd(std::string_view markup, std::size_t at, const Stops& stops)
    {
        while (at < markup.size() && !stops(markup[at]))
            ++at;
        return at;
    }

    // What Take gives for a run from the place to its end, the character that ended it taken.
    static std::size_t Taken(std::string_view markup, std::size_t at, std::size_t end)
    {
        // For example, in "div class" from 0 the run ends at the blank, index 3. at becomes 3, and
        // the loop's step takes it on to "c". A run that reaches the end gives the last index, so
        // the loop stops.
        return (end < markup.size() ? end : markup.size() - 1) - at;
    }

    // Only a tag named exactly "script" enters script text. "/script" and every other name go back
    // to text.
    void EndTag() { m_state = m_tag == "script" ? State::scriptText : State::text; }

    State m_state = State::text;
    std::string m_tag;
    std::string m_attribute;
    // The start of the attribute value read so far, in lower case.
    std::string m_value;
    char m_quote = '"';
};

// A statement of the page's script: a run of the tokens of its code lines.
struct Statement
{
    std::span<const Token> tokens;
    // The island it stands in.
    std::size_t island = 0;
    int line = 1;
};

// The text in lower case, in the buffer, which is returned.
const std::string& Lowered(std::string_view text, std::string& buffer)
{
    // The buffer is overwritten, and the reference returned is the buffer itself.
    buffer.assign(text);
    std::ranges::transform(buffer, buffer.begin(), LowerAscii);
    return buffer;
}

// The statements of the code lines: split at ":", and the statements after the Then and Else of
// a one-line If.
std::vector<Statement> ScriptStatements(const CodeLines& code)
{
    std::vector<Statement> statements;
    for (const CodeLines::Line& line : code.lines)
    {
        // Output lines hold no statements.
        if (line.output)
            continue;
        std::size_t first = line.first;
        const std::size_t end = line.first + line.count;
        for (std::size_t at = first; at <= end; ++at)
        {
            // For example, "If x Then Response.Write y Else z" gives "If x", "Response.Write y"
            // and "z". The separators are dropped and empty runs give no statement, so each
            // statement has at least one token.
            if (at < end && code.tokens[at].text != ":" && !Is(code.tokens[at], "then") &&
                !Is(code.tokens[at], "else"))
                continue;
            if (at > first)
                statements.push_back({code.Tokens(first, at - first), line.island, line.line});
            first = at + 1;
        }
    }
    return statements;
}

// Names compared as VBScript compares them, without case.
struct NameHash
{
    std::size_t operator()(std::string_view name) const
    {
        // 64-bit FNV-1a over the lower-cased bytes, so names that differ only in case hash alike,
        // just as NameEqual compares them.
        std::size_t hash = 14695981039346656037u;
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 1099511628211u;
        return hash;
    }
};

struct NameEqual
{
    bool operator()(std::string_view a, std::string_view b) const
    {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
    }
};

// Views of the page's names, of its islands' texts.
using NameSet = std::unordered_set<std::string_view, NameHash, NameEqual>;

// Calls take(name) for each name that the tokens from the place hold outside the encoders'
// arguments: Server.URLEncode's, and Server.HTMLEncode's unless only a URL-encoded value is text
// where it lands.
template <class Take>
void ForEachUnencodedName(std::span<const Token> tokens, std::size_t from, bool htmlEncodes,
                          const Take& take)
{
    // The parentheses open, and how many of them were open when an encoder's opened.
    std::size_t depth = 0;
    // SIZE_MAX means no encoder is open.
    std::size_t encodedFrom = SIZE_MAX;
    for (std::size_t at = from; at < tokens.size(); ++at)
    {
        const Token& token = tokens[at];
        // For example, in "Server.HTMLEncode(a) & b" with htmlEncodes set, a is inside the encoder
        // and is not taken, while b is taken. With htmlEncodes off, both are taken.
        if (token.text == "(")
            ++depth;
        else if (token.text == ")" && depth > 0)
        {
            // The encoder's call closes when depth comes back down to the depth it opened at.
            if (encodedFrom == --depth)
                encodedFrom = SIZE_MAX;
        }
        else if (token.word && (at == 0 || tokens[at - 1].text != "."))
        {
            // A word after "." is a member, such as Write in Response.Write, and is not taken;
            // strings and signs are never taken. Any Server.X( counts as an opening parenthesis,
            // whatever X is. Only URLEncode, and HTMLEncode when allowed, hide the names inside,
            // and only the outermost encoder is tracked.
            if (Is(token, "server") && at + 3 < tokens.size() && tokens[at + 1].text == "." &&
                tokens[at + 3].text == "(")
            {
                const Token& encoder = tokens[at + 2];
                if (encodedFrom == SIZE_MAX &&
                    (Is(encoder, "urlencode") || (htmlEncodes && Is(encoder, "htmlencode"))))
                    encodedFrom = depth;
                ++depth;
                at += 3;
            }
            else if (encodedFrom == SIZE_MAX)
                take(token.text);
        }
    }
}

// The names, in lower case, of the request's and records' values that the tokens from the place
// hold unencoded for where they land (ForEachUnencodedName).
std::vector<std::string> UnencodedNames(std::span<const Token> tokens, std::size_t from,
                                        const NameSet& values, bool htmlEncodes)
{
    // Each name counts once, lower-cased, in the order first met. Names not in values, such as
    // functions and constants, are dropped.
    std::vector<std::string> names;
    ForEachUnencodedName(tokens, from, htmlEncodes,
                         [&](std::string_view name)
                         {
                             std::string lowered;
                             if (values.contains(name) &&
                                 std::ranges::find(names, Lowered(name, lowered)) == names.end())
                                 names.push_back(lowered);
                         });
    return names;
}

// Request and what the script takes from it or from an object it sets, outside the encoders.
NameSet RequestAndRecordValues(const std::vector<Statement>& statements)
{
    // The set's views point into the statements' tokens, which must outlive it; "request" is the
    // only seed.
    NameSet values{"request"};
    std::vector<std::string_view> reached{"request"};
    const auto reach = [&](std::string_view name)
    {
        if (values.insert(name).second)
            reached.push_back(name);
    };
    // The variables that an assignment of each name's value sets.
    std::unordered_map<std::string_view, std::vector<std::string_view>, NameHash, NameEqual>
        assignedFrom;
    for (const Statement& statement : statements)
    {
        const std::span<const Token> tokens = statement.tokens;
        // tokens is never empty, because ScriptStatements gives no empty statement.
        const bool set = Is(tokens.front(), "set");
        std::size_t at = set ? 1 : 0;
        if (at >= tokens.size() || !tokens[at].word)
            continue;
        const std::string_view target = tokens[at].text;
        // An element of an array is its array's.
        if (at + 1 < tokens.size() && tokens[at + 1].text == "(")
            for (int depth = 0; ++at < tokens.size();)
            {
                // For example, arr(i) = Request("q") is read as an assignment to arr, after this
                // loop skips to the matching ")".
                depth += tokens[at].text == "(" ? 1 : tokens[at].text == ")" ? -1 : 0;
                if (depth == 0)
                    break;
            }
        // Only an assignment is read; a call or any other statement is skipped.
        if (++at >= tokens.size() || tokens[at].text != "=")
            continue;
        // Set makes its target a value outright, whatever stands on the right. A plain assignment
        // records its target under each name on the right that is unencoded, with HTML encoding
        // counting as encoding.
        if (set)
            reach(target);
        else
            ForEachUnencodedName(tokens, at + 1, true,
                                 [&](std::string_view name)
                                 { assignedFrom[name].push_back(target); });
    }
    // The closure follows the recorded edges from each newly reached name, so the order of the
    // statements does not matter. For example, a = Request("q") and b = a & "!" reach a and then
    // b, but c = Server.HTMLEncode(a) reaches nothing.
    while (!reached.empty())
    {
        const std::string_view name = reached.back();
        reached.pop_back();
        if (const auto found = assignedFrom.find(name); found != assignedFrom.end())
            for (const std::string_view target : found->second)
                reach(target);
    }
    return values;
}

// The expression, of the tokens, is the whole of a ScriptEncoded expression: its text and one
// call that takes the rest.
bool IsScriptEncoded(std::string_view expression, std::span<const Token> tokens)
{
    // From the fourth token on, the parentheses may return to depth 0 only at the last token, so
    // the expression is one call with nothing after it.
    int depth = 0;
    for (std::size_t at = 3; at < tokens.size(); ++at)
    {
        depth += tokens[at].text == "(" ? 1 : tokens[at].text == ")" ? -1 : 0;
        if (depth == 0 && at + 1 < tokens.size())
            return false;
    }
    // ScriptEncoded is formatted once around a one-character marker. The text before and after the
    // marker gives the prefix and suffix of every encoded expression.
    static const std::string whole = ScriptEncoded("\x01").str();
    const std::string_view prefix = std::string_view(whole).substr(0, whole.find('\x01'));
    const std::string_view suffix = std::string_view(whole).substr(whole.find('\x01') + 1);
    while (!expression.empty() && IsBlank(expression.front()))
        expression.remove_prefix(1);
    while (!expression.empty() && IsBlank(expression.back()))
        expression.remove_suffix(1);
    // Something must stand between the prefix and the suffix.
    return expression.size() > prefix.size() + suffix.size() && expression.starts_with(prefix) &&
           expression.ends_with(suffix);
}

// The tokens joined with one blank each, giving the expression shown in a report.
std::string Joined(std::span<const Token> tokens, std::size_t from)
{
    std::string text;
    for (std::size_t at = from; at < tokens.size(); ++at)
        text.append(text.empty() ? "" : " ").append(tokens[at].text);
    return text;
}
} // namespace

namespace
{
// Lists each value the page writes, from each output island and each Response.Write, sorted by
// line. Each entry has its expression and the lower-cased names of request or record values in it
// that are unencoded for where it lands.
std::vector<WrittenValue> WrittenValuesOf(const std::string& page,
                                          const std::vector<PageIsland>& islands,
                                          const CodeLines& code)
{
    const std::vector<Statement> statements = ScriptStatements(code);
    const NameSet values = RequestAndRecordValues(statements);
    std::vector<MarkupPlace> places;
    MarkupScanner scanner;
    std::size_t read = 0;
    // The markup before each island is read in order, and the place is taken where the island
    // starts. An output island then counts as one character of the markup.
    for (const PageIsland& island : islands)
    {
        scanner.Read(std::string_view(page).substr(read, island.start - read));
        places.push_back(scanner.Place());
        if (island.kind == '=')
            scanner.ReadValue();
        read = island.end;
    }
    std::vector<WrittenValue> written;
    const auto add = [&](std::size_t island, int line, std::span<const Token> tokens,
                         std::size_t from, std::string expression)
    {
        const MarkupPlace place = places[island];
        // An output island that is exactly a ScriptEncoded expression, in a script place and
        // between single quotes as in '<%=...%>', is a script string of its own and lists no
        // names.
        const bool scriptString =
            place == MarkupPlace::script && from == 0 && IsScriptEncoded(expression, tokens) &&
            islands[island].start > 0 && page[islands[island].start - 1] == '\'' &&
            page.compare(islands[island].end, 1, "'") == 0;
        // HTML encoding counts only where the place is text; in a tag or a script, only URL
        // encoding does.
        written.push_back({line, std::move(expression),
                           scriptString
                               ? std::vector<std::string>()
                               : UnencodedNames(tokens, from, values, place == MarkupPlace::text)});
    };
    // An output expression's tokens are those of its lines, which follow each other.
    for (std::size_t at = 0; at < code.lines.size();)
    {
        const CodeLines::Line& first = code.lines[at];
        std::size_t end = at + 1;
        // Consecutive lines of one island are grouped. An output island gives one written value at
        // the island's first line, with the island's text as its expression.
        while (end < code.lines.size() && code.lines[end].island == first.island)
            ++end;
        const CodeLines::Line& last = code.lines[end - 1];
        if (first.output)
            add(first.island, islands[first.island].line,
                code.Tokens(first.first, last.first + last.count - first.first), 0,
                islands[first.island].text);
        at = end;
    }
    for (const Statement& statement : statements)
    {
        const std::span<const Token> texts = statement.tokens;
        // Every Response.Write in a statement is a written value. Its expression runs from after
        // Write to the end of the statement, and it takes the place where its island starts.
        for (std::size_t at = 0; at + 2 < texts.size(); ++at)
            if (Is(texts[at], "response") && texts[at + 1].text == "." &&
                Is(texts[at + 2], "write"))
                add(statement.island, statement.line, texts, at + 3, Joined(texts, at + 3));
    }
    // The sort is stable, so values on one line keep the order they were added in, with output
    // islands first.
    std::ranges::stable_sort(written, {}, &WrittenValue::line);
    return written;
}
} // namespace

// Lists the written values without running the block and string checks.
std::vector<WrittenValue> WrittenValues(const std::string& page,
                                        const std::vector<PageIsland>& islands)
{
    return WrittenValuesOf(page, islands, TokenisedCode(islands));
}

std::vector<std::string> CheckPageText(const std::string& page)
{
    // Problems come in this order: those from splitting the page, then the code's strings and
    // blocks, then one for each unencoded name of each written value.
    std::vector<std::string> problems;
    const std::vector<PageIsland> islands = SplitPage(page, problems);
    const CodeLines code = TokenisedCode(islands);
    for (std::string& problem : CheckCodeLines(code))
        problems.push_back(std::move(problem));
    for (const WrittenValue& value : WrittenValuesOf(page, islands, code))
        for (const std::string& name : value.unencoded)
            problems.push_back("line " + std::to_string(value.line) + ": the value of " + name +
                               " is written unencoded for where it lands");
    return problems;
}

namespace
{
// The line of the text, from 1, without its line end; empty past the end.
std::string_view LineOf(std::string_view text, int line)
{
    std::size_t start = 0;
    for (int at = 1; at < line && start != std::string_view::npos; ++at)
    {
        start = text.find('\n', start);
        if (start != std::string_view::npos)
            ++start;
    }
    if (start == std::string_view::npos || start >= text.size())
        return {};
    std::string_view found = text.substr(start, text.find('\n', start) - start);
    if (found.ends_with('\r'))
        found.remove_suffix(1);
    return found;
}

// The problem with the text of its line, trimmed and shortened, tabs as blanks and other
// control characters shown as their bytes.
std::string WithLineText(const std::string& problem, std::string_view page)
{
    constexpr std::size_t shownCharacters = 120;
    int line = 0;
    // A problem that does not start "line N:" is returned as it is.
    if (std::sscanf(problem.c_str(), "line %d:", &line) != 1)
        return problem;
    std::string_view text = LineOf(page, line);
    // Only leading blanks are trimmed.
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    // Past 120 characters, the text is cut and "..." is added.
    const bool shortened = text.size() > shownCharacters;
    std::string shown(text.substr(0, shownCharacters));
    std::ranges::replace(shown, '\t', ' ');
    return problem + ": " + PrintableBytes(shown) + (shortened ? "..." : "");
}
} // namespace

bool SaveClassicPage(const CString& path, const CString& text, GenerationReport& report,
                     const std::vector<CString>& refusals)
{
    // Each refusal is recorded against the path, and a refused page is neither checked nor saved.
    for (const CString& refusal : refusals)
        report.AddUnwrittenFile(path, refusal);
    if (!refusals.empty())
        return false;
    // The request reader is added before the check, so the page that is checked, its line numbers
    // and the page that is saved are all the same text.
    const CString page = WithRequestReader(text);
    const std::vector<std::string> problems = CheckPageText(page.str());
    if (problems.empty())
        return SaveTextFile(path, page, report);
    // Only the first problem is reported, together with its line's text.
    report.AddUnwrittenFile(path, CString("the page check refuses it: ") +
                                      WithLineText(problems.front(), page.str()).c_str());
    return false;
}
