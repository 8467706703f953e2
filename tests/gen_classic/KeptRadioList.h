#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <set>
#include <string>

// What an Update page and its action page do with a radio list, by reading them (nothing here
// runs VBScript): the page checks no item for a value that is none of them, so that the list
// left so posts nothing; the action page reads the list, and where the post leaves it out and
// the action updates (always, or when the VBScript condition before " And " holds) takes the
// stored value of the record its key, read before, names; nothing but the empty value's NULL
// replaces either before the query stores the variable. Gives the number of lists seen.
inline int ExpectRadioListsKeepTheStoredValue(const std::string& updatePage,
                                              const std::string& actionPage,
                                              const std::string& updating)
{
    std::set<std::string> lists;
    const std::regex radio(R"re(<INPUT type = "radio" [^>]*name = "(\w+)")re");
    for (auto it = std::sregex_iterator(updatePage.begin(), updatePage.end(), radio);
         it != std::sregex_iterator(); ++it)
    {
        const std::string name = (*it)[1];
        if (!lists.insert(name).second)
            continue;
        const std::size_t none =
            updatePage.find("<% Else %>", static_cast<std::size_t>(it->position()));
        const std::string unchosen =
            updatePage.substr(none, updatePage.find("<% End If %>", none) - none);
        EXPECT_NE(std::string::npos, unchosen.find("name = \"" + name + "\"")) << name;
        EXPECT_EQ(std::string::npos, unchosen.find("checked")) << unchosen;

        std::smatch read;
        if (!std::regex_search(
                actionPage, read,
                std::regex("\\n\\t(\\w+) = ReadRequest\\w+\\(\"" + name + "\", [^\\n]*\\n\\tIf " +
                           updating + "IsUnsentRequestValue\\(\"" + name +
                           "\"\\) Then \\1 = StoredRecordValue\\(\"SELECT \\[\\w+\\] FROM "
                           "\\[\\w+\\] WHERE \\[\\w+\\] = \", (\\w+)\\)\\n")))
        {
            ADD_FAILURE() << name << " is not kept by\n" << actionPage;
            continue;
        }
        const std::string variable = read[1];
        const std::string key = read[2];
        const std::size_t kept = static_cast<std::size_t>(read.position());
        EXPECT_LT(actionPage.find("\t" + key + " = ReadRequestKey("), kept) << key;
        const std::string after = actionPage.substr(kept + static_cast<std::size_t>(read.length()));
        const std::regex assigned("\\n\\t+" + variable + " = (.*)");
        for (auto at = std::sregex_iterator(after.begin(), after.end(), assigned);
             at != std::sregex_iterator(); ++at)
            EXPECT_EQ("\"NULL\"", (*at)[1].str()) << name;
        EXPECT_NE(std::string::npos, after.find("SingleQuoteToDouble(" + variable + ")"));
        EXPECT_NE(std::string::npos,
                  actionPage.find("IsUnsentRequestValue = Request.QueryString(name).Count = 0 And "
                                  "Request.Form(name).Count = 0"));
    }
    return static_cast<int>(lists.size());
}
