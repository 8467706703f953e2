#pragma once

#include "platform/core/HostPath.h"
#include "tests/site/GeneratedSite.h"

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

namespace served_site
{
// The places where a page of the written site reads the request (its form, query, parameters or
// cookies, or a hidden control) other than as the first argument of a reader of its Util class
// (ReadPosted, ReadKey, ToSqlNumber, KeptIfSentBack), as JSON: the page's file name, the name read
// (a grid row's input by its name in row 1), and whether the page reads it to show it again in its
// control when it is opened.
inline std::string UncheckedReads(const served_site::GeneratedSite& site,
                                  const std::filesystem::path& application)
{
    const std::regex read(R"re(Request(?:\.(?:Form|Params|QueryString|Cookies))?\[([^\]]*)\]|)re"
                          R"re(this\.(\w+)\.Value\b(?!\s*=[^=]))re");
    const std::regex reader(
        R"re((ReadPosted|ReadKey|ToSqlNumber|KeptIfSentBack)\((this\.|page\.)?$)re");
    const std::regex rowName(R"re(searchString = "(\w*)";)re");
    std::string reads;
    for (const std::string& page : site.Pages())
    {
        std::istringstream code(ReadHostFile(application / (page + ".cs")));
        std::string line, row;
        while (std::getline(code, line))
        {
            std::smatch named;
            if (std::regex_search(line, named, rowName))
                row = named[1].str() + "1";
            for (auto it = std::sregex_iterator(line.begin(), line.end(), read);
                 it != std::sregex_iterator(); ++it)
            {
                if (std::regex_search(line.substr(0, it->position()), reader))
                    continue;
                const std::string argument = (*it)[1].str();
                const std::string name = (*it)[2].matched             ? (*it)[2].str()
                                         : argument == "searchString" ? row
                                         : argument.size() > 1 && argument.front() == '"'
                                             ? argument.substr(1, argument.size() - 2)
                                             : std::string();
                // A value read to be shown again in its control, when the page is opened.
                const bool shown = line.find("reqParam = ") != std::string::npos;
                if (!name.empty())
                    reads += std::string(reads.empty() ? "" : ",") + "{\"page\":\"" +
                             std::filesystem::path(page).filename().string() + "\",\"name\":\"" +
                             name + "\",\"shown\":" + (shown ? "true" : "false") + "}";
            }
        }
    }
    return "[" + reads + "]";
}
} // namespace served_site
