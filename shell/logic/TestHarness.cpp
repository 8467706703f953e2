/*
 * Runs regression test files and compares what each produces with a reference file.
 * RunRegressionTests takes a single ".tg" file, a ".tgs" set listing one test file per line, or a
 * folder whose ".tg" files are first listed into a set. For each test file, GenerateResults reads
 * the header and the cases, runs every case through the Test made from the first line, and writes
 * the result file. CompareResults then checks that file against the reference and appends the
 * outcome to the report and to the failed-files list. Every file goes through HarnessFile and the
 * shared GenerationReport, so a file not recorded leaves what is on disk untouched.
 */
#include "shell/logic/TestHarness.h"

#include "model/GenerationReport.h"
#include "model/TextFile.h"
#include "platform/core/CFile.h"
#include "platform/core/FileWriters.h"
#include "platform/core/HostPath.h"
#include "shell/logic/RegressionTest.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <utility>
#include <vector>

namespace
{
// The kinds of file written here and the rules their writers keep.
const FileWriterRegistration harnessSetWriter("harness set", replacesLinks | refusesNonFiles |
                                                                 usersOwnOnly | usersOwnFolderOnly);
const FileWriterRegistration harnessReportWriter("harness report",
                                                 replacesLinks | refusesNonFiles | wholeOnFullDisk |
                                                     usersOwnOnly | usersOwnFolderOnly);
const FileWriterRegistration harnessFailedWriter("harness failed-files list",
                                                 replacesLinks | refusesNonFiles | usersOwnOnly |
                                                     usersOwnFolderOnly);
// Keeps only the link and non-file rules; each of the other three registrations also adds the
// user-owned rules.
const FileWriterRegistration harnessResultWriter("harness result", replacesLinks | refusesNonFiles);

constexpr char kSeparatorChar = '=';
constexpr int kSeparatorLength = 40;
// Opens each test file's entry in the report, whether the file matched or failed.
constexpr const char* kFileSeparator =
    "=========================================================================\n\n";

// Strips every trailing CR and LF, so both Windows and Unix line ends are removed.
std::string WithoutLineEnd(std::string line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return line;
}

// The file's lines, each cut at the line length and without its line end; false when the
// file does not open.
bool ReadLines(const CString& path, std::vector<std::string>& lines)
{
    std::string reason;
    // Any read failure, and the reason it gives, is treated as "does not open".
    const std::optional<std::string> bytes = ReadRegularFile(ToHostPath(path), reason);
    if (!bytes)
        return false;
    std::istringstream file(*bytes);
    for (std::string line; std::getline(file, line);)
    {
        line = WithoutLineEnd(std::move(line));
        // Lines longer than kTestFileMaxLineLength are truncated, not rejected.
        if (line.size() > kTestFileMaxLineLength)
            line.resize(kTestFileMaxLineLength);
        lines.push_back(std::move(line));
    }
    return true;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    // rfind anchored at position 0 matches only at the start, so it never scans the rest of the
    // text.
    return text.rfind(prefix, 0) == 0;
}

bool EndsWith(const CString& text, const char* suffix)
{
    const int length = static_cast<int>(std::char_traits<char>::length(suffix));
    // The length check comes first, so a suffix longer than the text is simply false.
    return text.GetLength() >= length && text.Right(length) == suffix;
}

// A body line whose first non-blank characters are "//".
bool IsComment(const std::string& line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    // compare with length 2 also handles a line that ends after a single "/".
    return start != std::string::npos && line.compare(start, 2, "//") == 0;
}

// The first two words after "Test": the case name and its command.
std::pair<CString, CString> CaseOf(const std::string& line)
{
    std::vector<std::string> words;
    // Skips the four characters of "Test"; the caller has already checked that prefix.
    std::size_t at = 4;
    while (words.size() < 2)
    {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string::npos)
            break;
        // When no blank follows, the word runs to the end of the line and `at` becomes the line
        // size.
        at = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, at - start));
    }
    // A line with fewer than two words is padded with empty strings, so the result is always a
    // pair.
    words.resize(2);
    return {CString(words[0]), CString(words[1])};
}

// The part after the last "\", or else after the last "/".
CString FileNameOf(const CString& path)
{
    int slash = path.ReverseFind('\\');
    if (slash < 0)
        slash = path.ReverseFind('/');
    // With no separator, ReverseFind gives -1, so Mid(0) returns the whole path.
    return path.Mid(slash + 1);
}

std::vector<std::string> SectionsOf(const CString& text)
{
    // Every '#' starts a new section and is dropped; the first section is whatever comes before
    // the first '#'. Example: "a#b#c" gives {"a","b","c"}.
    std::vector<std::string> sections(1);
    for (const char ch : std::string(text.GetString()))
    {
        if (ch == '#')
            sections.emplace_back();
        else
            sections.back() += ch;
    }
    return sections;
}

// A folder as the file system knows it, whatever the path or link that reached it.
using FolderIdentity = std::pair<dev_t, ino_t>;

// The ".tg" files of the folder, then those of its sub-folders, each in name order. Links to
// folders are followed, but a folder already walked (visited) is not walked again.
void CollectTestFiles(const std::filesystem::path& folder, std::vector<std::string>& files,
                      std::set<FolderIdentity>& visited)
{
    struct stat info;
    // stat follows links, so a linked folder and its target share one device and inode pair. A
    // failed stat, or a pair already in the visited set, stops the walk and prevents loops.
    if (::stat(folder.c_str(), &info) != 0 || !visited.insert({info.st_dev, info.st_ino}).second)
        return;
    std::error_code error;
    std::vector<std::filesystem::path> entries;
    // Stepped with the error code: a range-for steps with the throwing increment.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        entries.push_back(it->path());
    // All entries come from one folder, so sorting the paths puts them in name order.
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries)
    {
        // The error-code overloads make an entry that cannot be examined count as neither a file
        // nor a folder; no exception is thrown.
        if (entry.extension() == ".tg" && std::filesystem::is_regular_file(entry, error))
            files.push_back(entry.string());
    }
    // Sub-folders are walked only after all of this folder's files, so a folder's own files come
    // before those of its children.
    for (const auto& entry : entries)
    {
        if (std::filesystem::is_directory(entry, error))
            CollectTestFiles(entry, files, visited);
    }
}

// A file of the harness's, written whole when the run records it.
class HarnessFile
{
public:
    // m_open is initialised last, after m_path and m_text exist, because OpenFile receives both.
    HarnessFile(GenerationReport& written, const std::string& path)
        : m_written(written), m_path(path.c_str()), m_open(written.OpenFile(m_text, m_path))
    {
    }
    // A file not recorded is not written, and the one there stays as it was.
    ~HarnessFile()
    {
        if (m_open)
            m_written.DropFile(m_text);
    }
    HarnessFile(const HarnessFile&) = delete;
    HarnessFile& operator=(const HarnessFile&) = delete;

    bool IsOpen() const { return m_open; }
    TextFile& Text() { return m_text; }
    // Puts the text at the file's name; true when it is there.
    bool Record()
    {
        // Recording at most once: m_open is cleared whether or not the write succeeded, so the
        // destructor never drops a file that was recorded.
        const bool written = m_open && m_written.RecordFile(m_path, m_text);
        m_open = false;
        return written;
    }

private:
    GenerationReport& m_written;
    CString m_path;
    // Passes the separator character and length defined above.
    TextFile m_text{/*disabled=*/false, /*flush=*/false, kSeparatorChar, kSeparatorLength};
    bool m_open;
};
} // namespace

TestHarness::TestHarness(std::string workFolder, std::ostream& out)
    : m_workFolder(std::move(workFolder)), m_out(out)
{
}

void TestHarness::RunFixedPath()
{
    // In the user's own trace folder, where its files are taken only when the user's own; a
    // folder that cannot be made is said as the files it holds.
    TestHarness("C:\\temp\\KestraneWeavo").RunRegressionTests("F:\\temp_testing\\tg\\Master");
}

std::string TestHarness::WorkPath(const char* name) const
{
    // The name is joined to the work folder with "/".
    return m_workFolder + "/" + name;
}

void TestHarness::RunRegressionTests(const CString& path)
{
    // The report is reset so the closing text covers only this run.
    m_written = GenerationReport();
    // Dispatch is by suffix: ".tg" is one test file, ".tgs" is a set, anything else is taken as a
    // folder. A folder whose set cannot be saved runs nothing.
    if (EndsWith(path, ".tg"))
    {
        HarnessFile report(m_written, WorkPath("tgsreport.txt"));
        if (report.IsOpen())
        {
            // The failed-files list is opened only once the report has opened; the single-file run
            // writes both just as a set run does.
            HarnessFile failedFiles(m_written, WorkPath("FailedFiles.tgs"));
            TestFileRun run;
            run.testFilePath = path;
            run.failedFiles = &failedFiles.Text();
            run.report = &report.Text();
            RunTestFile(run);
            failedFiles.Record();
            report.Record();
        }
    }
    else if (EndsWith(path, ".tgs"))
        RunTestSet(path.GetString(), /*countOnly=*/false);
    else if (const std::string set = ListTestFiles(path); !set.empty())
        RunTestSet(set, /*countOnly=*/false);
    // What the harness's files met, as every writer says it.
    if (const CString said = m_written.ClosingText(""); !said.IsEmpty())
        m_out << said.GetString() << "\n";
}

std::string TestHarness::ListTestFiles(const CString& folder)
{
    std::vector<std::string> files;
    std::set<FolderIdentity> visited;
    CollectTestFiles(ToHostPath(folder), files, visited);
    const std::string setPath = WorkPath("tgSet.tgs");
    CString set;
    for (const std::string& file : files)
        set += CString(file) + "\n";
    // An empty string tells the caller that the set was not saved.
    return m_written.SaveText(setPath.c_str(), set) ? setPath : std::string();
}

TestSetTotals TestHarness::RunTestSet(const std::string& setPath, bool countOnly)
{
    TestSetTotals totals;
    // The set is read whole first: it may be the failed-files list that this run rewrites.
    std::vector<std::string> testFiles;
    if (!ReadLines(setPath.c_str(), testFiles))
        return totals;
    // No report means nothing is run, and the totals stay zero.
    HarnessFile report(m_written, WorkPath("tgsreport.txt"));
    if (!report.IsOpen())
        return totals;
    HarnessFile failedFiles(m_written, WorkPath("FailedFiles.tgs"));
    for (const std::string& testFile : testFiles)
    {
        // Blank lines in the set are skipped and not counted.
        if (testFile.empty())
            continue;
        TestFileRun run;
        run.testFilePath = testFile;
        run.failedFiles = &failedFiles.Text();
        run.report = &report.Text();
        run.countOnly = countOnly;
        RunTestFile(run);
        totals.testCases += run.testCases;
        // Each file run counts as either successful or failed, so the two counts always add up to
        // filesRun.
        ++(run.success ? totals.successfulFiles : totals.failedFiles);
        ++totals.filesRun;
        if (countOnly)
            m_out << testFile << " : NumberOfTestCases : " << run.testCases << "\n";
    }
    if (countOnly)
    {
        m_out << "\nTotal Number Of Test Files = " << totals.filesRun << "\n"
              << "Total Number Of Test Cases = " << totals.testCases << "\n\n";
    }
    else
    {
        TextFile& text = report.Text();
        text.Write(0, "\n==========================================\n");
        // Equals filesRun, because each run increments exactly one of the two counts.
        text.Write(0, "Total Number Of Test Files = %d\n",
                   totals.successfulFiles + totals.failedFiles);
        text.Write(0, "Total Number Of Successful Test Files = %d\n", totals.successfulFiles);
        text.Write(0, "Total Number Of Failed Test Files = %d\n", totals.failedFiles);
        text.Write(0, "Total Number Of Test Cases Executed = %d\n", totals.testCases);
        text.Write(0, "==========================================\n");
    }
    // Both files are recorded only here, after every test file has run, so an early return leaves
    // the files on disk unchanged.
    failedFiles.Record();
    report.Record();
    return totals;
}

void TestHarness::RunTestFile(TestFileRun& run)
{
    // Cleared first; only CompareResults can set it to true.
    run.success = false;
    if (GenerateResults(run))
    {
        CompareResults(run);
        return;
    }
    // Nothing written counts as a failure, never as a match of two missing texts.
    run.report->Write(0, kFileSeparator);
    ListFailure(run);
}

void TestHarness::ListFailure(TestFileRun& run)
{
    // Each failed test file adds one line, its path, to the failed-files list.
    run.report->Write(0, "%s: FAILED\n\n", run.testFilePath);
    if (run.failedFiles != nullptr)
        run.failedFiles->Write(0, "%s\n", run.testFilePath);
}

bool TestHarness::GenerateResults(TestFileRun& run)
{
    std::vector<std::string> lines;
    if (!ReadLines(run.testFilePath, lines) || lines.empty())
        return false;
    const std::unique_ptr<Test> test =
        run.countOnly ? nullptr : CreateTest(lines.front().c_str(), m_out);
    bool hasOutDir = false;
    CString outDir;
    // Header scan: starts after the first line and stops at the first line containing "Test" but
    // neither keyword. A line naming both keywords sets both values, and for repeated lines the
    // last one wins.
    for (std::size_t index = 1; index < lines.size(); ++index)
    {
        const CString line = lines[index].c_str();
        const bool namesOutDir = line.Find("OutDir") >= 0;
        const bool namesReference = line.Find("REFTGOFILE") >= 0;
        if (!namesOutDir && !namesReference && line.Find("Test") >= 0)
            break;
        if (namesOutDir)
        {
            outDir = TakeLine(line, "OutDir");
            hasOutDir = true;
        }
        if (namesReference)
            run.referencePath = TakeLine(line, "REFTGOFILE");
    }
    constexpr const char* kNoOutput = "\nError: Output Directory is not valid or can not be "
                                      "accessed \n";
    if (!hasOutDir)
    {
        m_out << kNoOutput;
        return false;
    }
    CString resultPath = outDir;
    if (!EndsWith(resultPath, "\\") && !EndsWith(resultPath, "/"))
        resultPath += "\\";
    // Example: output folder "out" and test file "x.tg" give "out\x.tgo".
    resultPath += FileNameOf(run.testFilePath) + "o";
    // The output folder is the test file's to give: it is not made.
    std::error_code error;
    // An output folder that cannot be examined counts as not being a folder.
    if (!std::filesystem::is_directory(ToHostPath(outDir), error))
    {
        m_out << kNoOutput;
        return false;
    }
    HarnessFile resultFile(m_written, resultPath.GetString());
    if (!resultFile.IsOpen())
    {
        m_out << kNoOutput;
        return false;
    }
    TextFile& result = resultFile.Text();

    CString caseName;
    CString command;
    CString body;
    bool inBody = false;
    // The whole file is scanned again from its first line. A "Test" line sets the case name and
    // command, a line starting with "{" opens a body, and a line starting with "}" runs the case.
    for (const std::string& line : lines)
    {
        if (inBody)
        {
            // A body ends only at a line starting with "}". Comment lines inside a body are left
            // out of what the Test receives.
            if (StartsWith(line, "}"))
            {
                inBody = false;
                if (!run.countOnly)
                {
                    result.WriteSeparator(0);
                    result.Write(0, "\n#TEST %s %s RESULTS\n", caseName, command);
                    if (test)
                        test->Run(result, caseName, command, body);
                }
                // Every closed body is counted, in both count-only and full runs.
                ++run.testCases;
                if (!run.countOnly)
                {
                    result.Write(0, "\n");
                    result.WriteSeparator(0);
                }
                // Cleared so that the next case's body starts empty.
                body.Empty();
            }
            else if (!IsComment(line))
                body += CString(line) + "\n";
        }
        else if (StartsWith(line, "Test"))
            std::tie(caseName, command) = CaseOf(line);
        else if (StartsWith(line, "{"))
            inBody = true;
    }
    // The summary follows the last case in the result file, so it becomes part of what is compared
    // with the reference.
    result.WriteSeparator(0);
    result.Write(0, "%s\n", run.testFilePath);
    result.Write(0, "Number of Testcases = %d\n", run.testCases);
    result.WriteSeparator(0);
    // The result is read back from disk, so the comparison covers what was actually written.
    return resultFile.Record() && ReadWholeFile(resultPath, run.generated);
}

void TestHarness::CompareResults(TestFileRun& run)
{
    if (!ReadWholeFile(run.referencePath, run.reference))
        run.reference.Empty();
    TextFile& report = *run.report;
    report.Write(0, kFileSeparator);
    run.success = run.generated == run.reference;
    if (run.success)
    {
        report.Write(0, "%s: Successful\n\n", run.testFilePath);
        return;
    }
    ListFailure(run);
    const std::vector<std::string> generated = SectionsOf(run.generated);
    const std::vector<std::string> reference = SectionsOf(run.reference);
    // Sections are compared by position from index 0, and a section present in only one text
    // counts as failed.
    for (std::size_t index = 0; index < std::max(generated.size(), reference.size()); ++index)
    {
        const bool same = index < generated.size() && index < reference.size() &&
                          generated[index] == reference[index];
        report.Write(0, same ? "Test %d Successful\n" : "Test %d Failed\n",
                     static_cast<int>(index));
    }
}

CString TestHarness::TakeLine(const CString& line, const char* keyword)
{
    std::string text = line.GetString();
    // Only the first occurrence of the keyword is removed.
    const std::size_t at = text.find(keyword);
    if (at != std::string::npos)
        text.erase(at, std::char_traits<char>::length(keyword));
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    // Leading blanks and line ends are trimmed and trailing line ends removed; trailing blanks
    // stay. Example: "OutDir  out " gives "out ".
    return start == std::string::npos ? CString() : CString(WithoutLineEnd(text.substr(start)));
}

bool TestHarness::ReadWholeFile(const CString& path, CString& text)
{
    std::string reason;
    const std::optional<std::string> bytes = ReadRegularFile(ToHostPath(path), reason);
    if (!bytes)
        return false;
    // On failure the text is left untouched; callers decide what a missing file means.
    text = *bytes;
    return true;
}
