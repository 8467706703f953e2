#include "gen_web/AspxWriteAll.h"
#include "platform/core/HostPath.h"

#include "tests/gen_web/FormPagesProject.h"
#include "tests/gen_web/PageScript.h"
#include "tests/gen_web/PreparedProjectFolder.h"
#include "tests/gen_web/ReportKindsProject.h"
#include "tests/gen_web/TransactionProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The one send of the pages' scripts, which marks every request, and the maker of the request
// object it sends.
const std::string markedSend = "sendScriptRequest";
const std::set<std::string> requestMakers = {markedSend, "getXMLHTTPRequest"};

// Each line of a script that is not a comment, with the named function it stands in ("" outside
// one): a function begins with "function <name>(" at the start of a line and ends at the first
// "}" as far indented.
std::vector<std::pair<std::string, std::string>> OwnedLines(const std::string& script)
{
    std::vector<std::pair<std::string, std::string>> lines;
    const std::regex begins(R"(^(\s*)function\s+(\w+)\s*\()");
    const std::regex comment(R"(^\s*//)");
    std::string function;
    std::string end;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);)
    {
        std::smatch found;
        if (function.empty() && std::regex_search(line, found, begins))
        {
            function = found[2];
            end = found[1].str() + "}";
        }
        if (!std::regex_search(line, comment))
            lines.emplace_back(function, line);
        if (line.starts_with(end) &&
            line.find_first_not_of(" \t\r", end.size()) == std::string::npos)
            function.clear();
    }
    return lines;
}

// The functions in which the calls of the function stand (its definition aside).
std::vector<std::string> Callers(const std::string& script, const std::string& function)
{
    std::vector<std::string> callers;
    const std::regex call("(^|[^\\w.$])" + function + "\\s*\\(");
    const std::regex definition("function\\s+" + function + "\\s*\\(");
    for (const auto& [owner, line] : OwnedLines(script))
        for (auto it = std::sregex_iterator(line.begin(), line.end(), call);
             it != std::sregex_iterator(); ++it)
            if (!std::regex_search(line, definition))
                callers.push_back(owner);
    return callers;
}

// The functions in which the script makes, opens, heads or sends a request itself (a window
// opened aside, and the definition of the maker of request objects).
std::vector<std::string> RequestMakers(const std::string& script)
{
    std::vector<std::string> places;
    const std::regex made(R"((\w+)\s*\.\s*(open|send|setRequestHeader|sendBeacon)\s*\(|)"
                          R"(\b(XMLHttpRequest|ActiveXObject|fetch|getXMLHTTPRequest)\b)");
    const std::regex makerDefinition(R"(^\s*function\s+getXMLHTTPRequest\b)");
    for (const auto& [owner, line] : OwnedLines(script))
        for (auto it = std::sregex_iterator(line.begin(), line.end(), made);
             it != std::sregex_iterator(); ++it)
            if (!((*it)[1] == "window" && (*it)[2] == "open") &&
                !std::regex_search(line, makerDefinition))
                places.push_back(owner);
    return places;
}

// The scripts of a written site: each support script whole, each page's and master page's
// inline scripts and event attributes; by their path below the folder.
std::map<std::string, std::string> SiteScripts(const fs::path& application)
{
    std::map<std::string, std::string> scripts;
    for (const auto& entry : fs::recursive_directory_iterator(application))
    {
        std::string extension = entry.path().extension().string();
        std::ranges::transform(extension, extension.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::string name = entry.path().lexically_relative(application).generic_string();
        if (extension == ".js")
            scripts[name] = ReadHostFile(entry.path());
        else if (extension == ".aspx" || extension == ".master" || extension == ".html" ||
                 extension == ".htm")
            scripts[name] = PageScript(ReadHostFile(entry.path()));
    }
    return scripts;
}

// Write All of the fixture's project into its prepared folder.
void WriteAll(ForgeonProject& project)
{
    PrepareProjectFolder(project);
    AspxWriteAll writeAll(&project);
    ASSERT_TRUE(writeAll.Run(nullptr)) << writeAll.GetReport().GetText();
}

// Over every script that Write All puts in the sites of forms of every control kind (a pop-up
// and an upload form among them), of master-detail pages with grid recomputes and of reports of
// every kind: no script but the one marked send makes, opens, heads or sends a request itself,
// and every request a page's script sends is a call of that send or of a support function that
// calls it, each page kind sending some.
TEST(ScriptRequests, EveryRequestOfTheWrittenScriptsGoesThroughTheMarkedSend)
{
    FormPagesProject forms;
    WriteOwnDataSet(forms.ApplicationFolder());
    TransactionProject transactions;
    EveryReportKind reports;
    std::map<std::string, std::string> scripts;
    for (auto [site, project] :
         {std::pair{"forms", &forms.Project()}, std::pair{"transactions", &transactions.Project()},
          std::pair{"reports", &reports.Project()}})
    {
        WriteAll(*project);
        if (HasFatalFailure())
            return;
        const std::string name = project->GetProjectName().GetString();
        const fs::path application =
            fs::path(ToHostPath(project->GetProjectPath().GetString())) / name / name;
        for (const auto& [file, script] : SiteScripts(application))
            scripts[std::string(site) + "/" + file] = script;
    }
    ASSERT_LT(30u, scripts.size());

    // The support scripts' send functions: the marked send and the functions that call it.
    std::set<std::string> sends = {markedSend};
    for (const auto& [name, script] : scripts)
    {
        if (!name.ends_with(".js"))
            continue;
        for (const std::string& maker : RequestMakers(script))
            EXPECT_TRUE(name.ends_with("/includes/JS/Ajax.js") && requestMakers.contains(maker))
                << name << ": a request made in " << (maker.empty() ? "its top level" : maker);
        for (const std::string& caller : Callers(script, markedSend))
            sends.insert(caller);
    }
    EXPECT_TRUE(sends.contains("sendRequest"));

    // Every send of the pages' scripts, as "site function send".
    std::multiset<std::string> sent;
    for (const auto& [name, script] : scripts)
    {
        if (name.ends_with(".js"))
            continue;
        for (const std::string& maker : RequestMakers(script))
            ADD_FAILURE() << name << ": a request made in "
                          << (maker.empty() ? "its top level" : maker);
        const std::string site = name.substr(0, name.find('/'));
        for (const std::string& send : sends)
            for (const std::string& caller : Callers(script, send))
                sent.insert(site + " " + caller + " " + send);
    }
    for (const char* place :
         {"forms HandleAction sendScriptRequest", "transactions HandleAction sendScriptRequest",
          "transactions HandleGridRecompute sendScriptRequest", "reports OnShow sendScriptRequest",
          "reports HandleAction sendScriptRequest"})
        EXPECT_TRUE(sent.contains(place)) << place;
}
} // namespace
