/*
 * Tests the page check run on classic ASP pages. ScriptProblems finds unpaired server blocks,
 * unclosed VBScript blocks and strings, and values written unencoded for where they land.
 * CheckPageFile also resolves includes from the page's folder, while PageScripts takes the client
 * script elements with their server blocks made neutral. SaveClassicPage writes only pages that
 * pass and records the others in the GenerationReport; the last test runs every expected page of
 * the fixtures through the check.
 */
#include "tests/gen_classic/PageCheck.h"
#include "gen_classic/ClassicText.h"
#include "model/GenerationReport.h"
#include "tests/gen_classic/ClassicGolden.h"
#include "tests/gen_classic/WrittenPages.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
TEST(PageCheckTest, FindsTheFaultsOfPagesAndPassesGoodOnes)
{
    struct Case
    {
        const char* page;
        // The start of the one problem expected; null for a good page.
        const char* problem;
    };
    // The good pages cover one-line and upper-case Ifs, line continuations, doubled quotes, and
    // keywords inside strings, comments and Rem. Each bad page must give exactly one problem,
    // starting with its line number.
    const Case cases[] = {
        {"<html><% If a Then %>x<% ElseIf b Then %>y<% Else %>z<% End If %></html>", nullptr},
        {"<% if a then b = 1 %><% IF c THEN d = 2 ELSE d = 3 %>", nullptr},
        {"<%\nFor i = 1 To 3\n  While x\n  Wend\nNext\nDo While y\nLoop\n%>", nullptr},
        {"<%\nPublic Function F()\n F = 1 : Exit Function\nEnd Function\nSub S()\nEnd Sub\n%>",
         nullptr},
        {"<%\nSelect Case x\nCase 1\nCase Else\nEnd Select\nWith o\nEnd With\n%>", nullptr},
        {"<%\ns = \"a \"\"If\"\" b\" ' If x Then\nRem End If\n%>", nullptr},
        {"<%\nIf a _\n  Then\nq = \"%\" & _\n  \"x\"\nEnd If\n%>", nullptr},
        {"<%= Server.HTMLEncode(v) %><%@ LANGUAGE = \"VBScript\" %>", nullptr},
        {"<% x = 1 %><% y = 2", "line 1: <% without %>"},
        {"a %> b", "line 1: %> without <%"},
        {"<% x = <% y %>", "line 1: <% inside a block"},
        {"<%\n\nIf a Then\n%>", "line 3: If is never closed"},
        {"<% End If %>", "line 1: End If outside If"},
        {"<% For i = 1 To 2 %><% End If %><% Next %>", "line 1: End If outside If (innermost"},
        {"<% Function F() %><% End Sub %><% End Function %>", "line 1: End Sub outside Sub"},
        {"<%\nx = \"open\n%>", "line 2: string not closed"},
        {"<p><%= \"a\" & \"open\nline %>", "line 1: string not closed"},
        {"<% If a b %>", "line 1: If without Then"},
        {"<% Case 1 %>", "line 1: Case outside Select"},
        {"<% Loop %>", "line 1: Loop outside Do"},
        {"<% End Frob %>", "line 1: End frob closes nothing known"},
    };
    for (const Case& c : cases)
    {
        const std::vector<std::string> problems = ScriptProblems(c.page);
        if (c.problem == nullptr)
        {
            EXPECT_TRUE(problems.empty()) << c.page << "\n" << Joined(problems);
            continue;
        }
        ASSERT_EQ(1u, problems.size()) << c.page << "\n" << Joined(problems);
        // Only the start of the problem is matched, so the detail after it may change.
        EXPECT_EQ(0u, problems[0].find(c.problem)) << c.page << "\n" << problems[0];
    }
}

TEST(PageCheckTest, ResolvesIncludesFromThePageFolder)
{
    TempFolder root("WeavoPageCheck");
    std::filesystem::create_directories(root.Path() / "_system" / "includes");
    std::filesystem::create_directories(root.Path() / "Module");
    std::ofstream(root.Path() / "_system" / "includes" / "functions.asp") << "<% %>";
    const auto page = root.Path() / "Module" / "page.asp";
    std::ofstream(page) << "<!-- #include file = \"../_system/includes/functions.asp\"-->\n"
                           "<!-- #INCLUDE FILE=\"../_system/includes/missing.asp\" -->\n"
                           "<!-- #include file = \"../_system/includes\"-->\n<% If a Then %>";
    const std::vector<std::string> problems = CheckPageFile(page);
    ASSERT_EQ(3u, problems.size()) << Joined(problems);
    EXPECT_EQ("line 4: If is never closed", problems[0]);
    EXPECT_EQ(0u, problems[1].find("include ../_system/includes/missing.asp does not resolve"));
    EXPECT_EQ(0u, problems[2].find("include ../_system/includes does not resolve"));
    // An unreadable page gives a single "cannot read" problem naming its path.
    EXPECT_EQ(std::vector<std::string>{"cannot read " + (root.Path() / "none.asp").string()},
              CheckPageFile(root.Path() / "none.asp"));
}

TEST(PageCheckTest, TakesTheScriptElementsWithTheirServerBlocksNeutral)
{
    const std::string page = "<script language=javascript >\nvar a = '<%=x%>';\nvar b = <% y %>;\n"
                             "</script><p><SCRIPT src=\"a.js\"></SCRIPT>";
    // Each server block becomes 0, so the scripts stay valid for node, and a script with only src
    // gives empty text.
    EXPECT_EQ((std::vector<std::string>{"\nvar a = '0';\nvar b = 0;\n", ""}), PageScripts(page));
}

// A VBScript literal keeps every text inside its block; the page that a line break breaks is not
// written, and the report names the line, the page that passes is.
TEST(PageCheckTest, TheWriteAllWritesOnlyPagesThatPassAndNamesTheOthers)
{
    for (const char* text : {"a \"b\" %> <% c", "x\ty"})
    {
        // VbsLiteral splits "%>" and "<%" into joined parts, so the quoted text never ends or
        // opens a block; a tab is kept as is.
        const std::string page = "<% s = \"" + VbsLiteral(text).str() + "\" %>";
        EXPECT_EQ("", Joined(ScriptProblems(page))) << page;
    }
    EXPECT_EQ("a \"\"b\"\" %\" & \"> <\" & \"% c", VbsLiteral("a \"b\" %> <% c").str());
    TempFolder root("WeavoPageCheck");
    GenerationReport report;
    report.SetOutputRoot(root.ModelPath());
    const CString good = root.ModelPath("good.asp");
    const CString broken = root.ModelPath("broken.asp");
    EXPECT_TRUE(SaveClassicPage(good, "<p>\n<% s = \"one\" %>\n", report));
    EXPECT_FALSE(SaveClassicPage(
        broken, "<p>\n<%\n\tsInfo = \"Please enter " + VbsLiteral("first\nsecond") + "\"\n%>\n",
        report));
    EXPECT_TRUE(std::filesystem::exists(root.Path() / "good.asp"));
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "broken.asp"));
    ASSERT_EQ(1u, report.GetUnwrittenFiles().size());
    // The reason gives the line and its text up to the break.
    EXPECT_EQ("the page check refuses it: line 3: string not closed: sInfo = \"Please enter first",
              report.GetUnwrittenFiles()[0].reason.str());
}
} // namespace

namespace
{
// The names each page writes unencoded for where they land, in the order written.
TEST(PageCheckTest, RefusesARequestOrRecordValueWrittenUnencodedForWhereItLands)
{
    // ReadRequestText returns a trimmed Request.Form value, which makes v a request value for the
    // cases below.
    const std::string read = "<% v = ReadRequestText(\"v\", \"V\")\n"
                             "Function ReadRequestText(n, c)\n"
                             "ReadRequestText = Trim(Request.Form(n))\nEnd Function %>";
    // A script-encoded value counts as encoded only inside quotes of a handler, as the unquoted
    // case shows.
    const std::string script = ScriptEncoded("v").str();
    struct Case
    {
        std::string page;
        std::vector<std::string> unencoded;
    };
    const Case cases[] = {
        {read + "<p><%= v %></p>", {"v"}},
        {read + "<p><%= Server.HTMLEncode(v & \"\") %></p><!-- <%=Server.URLEncode(v)%> -->", {}},
        {read + "<INPUT value=\"<%=Server.HTMLEncode(v)%>\" name=<%=v%>>", {"v"}},
        {read + "<INPUT value='<%=Server.HTMLEncode(v)%>'><TD bgColor=<%=glb_bgBlank%>>", {"v"}},
        {read + "<a href=\"p.asp?x=<%=Server.URLEncode(v)%>\" title=<%=Server.URLEncode(v)%>>", {}},
        {read + "<INPUT onclick=\"f('<%=" + script + "%>')\">", {}},
        {read + "<INPUT onclick=\"f(<%=" + script + "%>)\">", {"v"}},
        {read + "<INPUT onclick=\"f('<%=" + script + " & v & " + script + "%>')\">", {"v"}},
        {read + "<INPUT onclick=\"f('<%=Server.HTMLEncode(v)%>')\">", {"v"}},
        {read + "<script>var a = '<%=Server.HTMLEncode(v)%>';</script><p><%=Server.HTMLEncode(v)%>",
         {"v"}},
        // What a request value fills is one too, through calls, arrays and one-line Ifs; an
        // encoder's result is not, nor a member named as one.
        {read + "<% If v <> \"\" Then w = \"<b>\" & v : x(1) = F(w) Else y = Server.HTMLEncode(v)\n"
                "Function F(a)\nF = a & \"!\"\nEnd Function %><%=F(1)%><%=F(v)%><%=x(0)%><%=y%>"
                "<%=o.v%>",
         {"v", "x"}},
        // A record's values, by the object the page sets.
        {"<% Set rs = glb_con.Execute(\"PRC_x\") %><td><%=rs(\"name\")%></td><td><%=t%></td>",
         {"rs"}},
        {"<% Set rs = glb_con.Execute(\"PRC_x\")\nResponse.Write \"<b>\" & rs(0)\n"
         "If a Then Response.Write(Server.HTMLEncode(rs(1) & \"\")) %>",
         {"rs"}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> problems;
        std::vector<std::string> unencoded;
        // The unencoded names of every written value are collected in page order, and each must
        // also be one ScriptProblems entry.
        for (const WrittenValue& value : WrittenValues(c.page, SplitPage(c.page, problems)))
            unencoded.insert(unencoded.end(), value.unencoded.begin(), value.unencoded.end());
        EXPECT_EQ(c.unencoded, unencoded) << c.page;
        EXPECT_EQ(c.unencoded.size(), ScriptProblems(c.page).size()) << c.page;
    }
    // A value read straight from Request is a request value too, and is reported on the line it is
    // written.
    EXPECT_EQ(std::vector<std::string>{"line 2: the value of v is written unencoded for where it "
                                       "lands"},
              ScriptProblems("<% v = Request(\"v\") %>\n<%=v%>"));
}
} // namespace

namespace
{
// The expected pages of the fixtures pass the check, the values they write encoded, and each
// text area's value starts on the line after its opening tag, whose line feed the markup drops.
TEST(PageCheckTest, EveryExpectedPageWritesItsValuesEncoded)
{
    std::size_t written = 0;
    int textAreas = 0;
    for (const std::filesystem::path& path : FilesEndingIn(ClassicData(""), {".asp"}))
    {
        // unbalanced.asp and the include files are left out of the check.
        if (path.filename() == "unbalanced.asp" || path.parent_path().filename() == "includes")
            continue;
        const std::string page = ReadPage(path);
        EXPECT_EQ("", Joined(CheckPageText(page))) << path;
        std::vector<std::string> problems;
        written += WrittenValues(page, SplitPage(page, problems)).size();
        for (std::size_t at = page.find("<TEXTAREA"); at != std::string::npos;
             at = page.find("<TEXTAREA", at + 1))
        {
            ++textAreas;
            // The character after the TEXTAREA tag's '>' must be a line feed, so the value itself
            // starts on the next line.
            EXPECT_EQ("\n", page.substr(page.find('>', at) + 1, 1)) << path;
        }
    }
    // The lower bounds stop the test from passing while it finds few or no pages.
    EXPECT_GT(written, 600u);
    EXPECT_GT(textAreas, 3);
}
} // namespace
