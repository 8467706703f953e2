// Every value a classic page takes from the request comes through the page's reader: the reads
// are listed from the pages that Write All writes for the classic application and from the
// expected pages of the fixtures.
#include "gen_classic/RequestReader.h"
#include "gen_classic/AspWriteAll.h"
#include "model/ProjectDiagnostics.h"
#include "tests/gen_classic/ClassicApplication.h"
#include "tests/gen_classic/ClassicGolden.h"
#include "tests/gen_classic/SqlValueScan.h"
#include "tests/gen_classic/WrittenPages.h"
#include "tests/gen_web/ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The reader's functions as they stand after a page that calls the function, the functions that
// keep a stored value with them.
std::string ReaderBlock(const std::string& function)
{
    const std::string page = function + "\n";
    return WithRequestReader(page.c_str()).str().substr(page.size());
}

struct Page
{
    fs::path path;
    // The page without the reader's functions after it.
    std::string text;
    bool withReader;
};

// The pages Write All writes for the classic application, then the expected pages of the
// fixtures.
std::vector<Page> WrittenPages(const fs::path& folder)
{
    std::vector<fs::path> paths = FilesEndingIn(folder, {".asp"});
    for (const fs::path& expected : FilesEndingIn(ClassicData(""), {".asp"}))
        if (expected.parent_path().filename() != "includes")
            paths.push_back(expected);
    const std::string blocks[] = {ReaderBlock("StoredRecordValue"), ReaderBlock("ReadRequestText")};
    std::vector<Page> pages;
    for (const fs::path& path : paths)
    {
        std::string text = ReadPage(path);
        const auto block = std::ranges::find_if(blocks, [&text](const std::string& each)
                                                { return text.ends_with(each); });
        const bool withReader = block != std::end(blocks);
        if (withReader)
            text.resize(text.size() - block->size());
        pages.push_back({path, text, withReader});
    }
    return pages;
}

class RequestReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TheProjectDiagnostics().ClearErrorsAndWarnings();
        ClassicAnswers answers;
        AspWriteAll writeAll(&m_application.m_project, nullptr, answers);
        writeAll.SetWriteErrorsLogPath(m_application.m_temp.ModelPath("ForgeonWriteErrors.txt"));
        ASSERT_TRUE(writeAll.Run(nullptr)) << writeAll.GetReport().GetFullText().str();
        m_pages = WrittenPages(m_application.m_temp.Path());
    }

    ClassicApplication m_application;
    std::vector<Page> m_pages;
};

// No line of a page reads the request but through the reader, whose functions stand after every
// written page that calls them.
TEST_F(RequestReaderTest, EveryReadOfTheWrittenPagesGoesThroughTheReader)
{
    std::vector<std::string> bareReads;
    int readerReads = 0;
    for (const Page& page : m_pages)
    {
        std::size_t from = 0;
        for (std::size_t end = page.text.find('\n'); end != std::string::npos;
             from = end + 1, end = page.text.find('\n', from))
        {
            const std::string line = page.text.substr(from, end - from);
            if (sql_value_scan::ReadsRequestBare(line))
                bareReads.push_back(page.path.filename().string() + ": " + line);
            readerReads += Count(line, "ReadRequest");
        }
        if (page.path.string().starts_with(m_application.m_temp.Path().string()))
        {
            EXPECT_EQ(page.text.find("ReadRequest") != std::string::npos, page.withReader)
                << page.path;
        }
    }
    EXPECT_EQ("", Joined(bareReads));
    EXPECT_GT(readerReads, 300);
}

// A value that is no number is refused where it is read, never made 0; a redirect goes to a
// variable the request fills only as the name of a page of the page's own folder.
TEST_F(RequestReaderTest, NoReadBecomesZeroAndARedirectGoesOnlyToAPageOfItsFolder)
{
    const std::regex madeZero(R"(isNumeric\((\w+)\).*then \1 = 0\s*$)", std::regex::icase);
    const std::regex redirect(R"(^\s*redir = (\w+)\s*$)");
    int redirects = 0;
    for (const Page& page : m_pages)
    {
        for (const std::string& statement : sql_value_scan::ServerStatements(page.text))
        {
            EXPECT_FALSE(std::regex_search(statement, madeZero)) << page.path << "\n" << statement;
            std::smatch target;
            if (!std::regex_match(statement, target, redirect))
                continue;
            ++redirects;
            const std::regex filled("^\\s*" + target[1].str() + " = (.*)$", std::regex::icase);
            for (const std::string& other : sql_value_scan::ServerStatements(page.text))
            {
                std::smatch value;
                if (std::regex_match(other, value, filled))
                {
                    EXPECT_TRUE(value[1].str().starts_with("ReadRequestPage(")) << page.path;
                }
            }
        }
    }
    EXPECT_GT(redirects, 20);
}

// Every key an action page of the classic application reads from a list (each a list of a
// table's keys, as the program makes them) is checked against what its list offers, on an
// update also against the record's own stored choice (an action that adds or updates by its
// posted action checks both ways), and refused naming the field.
TEST_F(RequestReaderTest, EveryListKeyAnActionPageSavesIsOneItsListOffers)
{
    const std::regex listRead(R"re(^\s*(\w+) = ReadRequestKey\("lst_)re");
    int lists = 0;
    for (const Page& page : m_pages)
    {
        const std::string name = page.path.filename().string();
        if (!name.ends_with("_action.asp") ||
            !page.path.string().starts_with(m_application.m_temp.Path().string()))
            continue;
        const bool byAction = page.text.find("\tIF sAct = \"Update\" THEN\n") != std::string::npos;
        const bool update = byAction || name.find("_upd") != std::string::npos;
        for (const std::string& statement : sql_value_scan::ServerStatements(page.text))
        {
            std::smatch read;
            if (!std::regex_search(statement, read, listRead))
                continue;
            ++lists;
            const std::string check = "IF NOT IsOfferedListKey(" + read[1].str() + ", \"SELECT ";
            EXPECT_EQ((update ? 2 : 1) + (byAction ? 1 : 0), Count(page.text, check)) << page.path;
            EXPECT_EQ(update, page.text.find("\"Can not Update Record! Please enter valid ") !=
                                  std::string::npos)
                << page.path;
            EXPECT_EQ(!update || byAction,
                      page.text.find("\"Can not Add Record! Please enter valid ") !=
                          std::string::npos)
                << page.path;
        }
    }
    EXPECT_GE(lists, 4);
}

// The reader's patterns, as a JavaScript RegExp reads them (VBScript's RegExp reads these the
// same): a key is a whole number, a number digits with a sign, a point and an exponent, a page a
// bare name of an .asp file; a value starting with U+0000 or holding SQL is none of them.
TEST(RequestReaderPatternsTest, TakeOnlyKeysNumbersAndPageNames)
{
    std::string patterns;
    const std::string block = ReaderBlock("ReadRequestText");
    const std::regex pattern(R"re(MatchesRequestPattern\(value, "([^"]+)"\))re");
    for (auto it = std::sregex_iterator(block.begin(), block.end(), pattern);
         it != std::sregex_iterator(); ++it)
        patterns += "new RegExp(String.raw`" + (*it)[1].str() + "`),";
    ASSERT_EQ(3, Count(patterns, "new RegExp("));
    const std::string script =
        "const [page, number, key] = [" + patterns +
        "];\n"
        "const cases = [[page, 'orders_add.asp', true], [page, 'a-b~c.ASP', true],\n"
        " [page, '//evil.example/a.asp', false], [page, 'http://x/a.asp', false],\n"
        " [page, '../a.asp', false], [page, 'a.asp?x=1', false], [page, '%2Fa.asp', false],\n"
        " [number, '1', true], [number, '-1.5', true], [number, '.5e-3', true],\n"
        " [number, '1,2', false], [number, '&H10', false], [number, '1;DELETE FROM t', false],\n"
        " [number, '\\u00001', false], [number, '', false], [key, '0', true],\n"
        " [key, '-12', true], [key, '2147483647', true], [key, '12345678901', false],\n"
        " [key, '1.5', false], [key, 'abc', false], [key, '0 OR 1=1', false],\n"
        " [key, '\\u0000);DELETE FROM t;--', false], [key, ' 1', false]];\n"
        "const wrong = cases.filter(([re, value, taken]) => re.test(value) !== taken);\n"
        "console.log(JSON.stringify(wrong.map(([re, value]) => re.source + ' ' + value)));\n"
        "process.exit(wrong.length);\n";
    const fs::path file = fs::path(::testing::TempDir()) / "reader-patterns.js";
    WriteHostFile(file, script);
    const ToolResult node = RunTool("node " + ShellQuoted(file.string()));
    EXPECT_EQ(0, node.exitCode) << node.output << script;
}
} // namespace
