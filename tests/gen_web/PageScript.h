/*
 * Test helpers that pull the client script out of a generated page and list the functions it calls
 * but does not define. Decoded turns the five XML entities back into characters. PageScript joins
 * the inline script blocks and wraps each event attribute's decoded body as a function named
 * handler0, handler1 and so on. UnknownCalls checks that text against the functions it defines and
 * against two fixed sets: builtIns for keywords and browser functions, and supportFunctions for
 * the support scripts' functions. Neither helper keeps any state.
 */
#pragma once

#include <cstddef>
#include <regex>
#include <set>
#include <string>
#include <utility>

// The text with the five XML entities decoded.
inline std::string Decoded(std::string text)
{
    // &amp; is replaced last so that an escaped entity decodes only once: "&amp;lt;" becomes
    // "&lt;", not "<".
    for (const auto& [entity, character] :
         {std::pair{"&quot;", "\""}, std::pair{"&apos;", "'"}, std::pair{"&lt;", "<"},
          std::pair{"&gt;", ">"}, std::pair{"&amp;", "&"}})
        text = std::regex_replace(text, std::regex(entity), character);
    return text;
}

// The inline script blocks of a page and its event attributes, each attribute as a function.
inline std::string PageScript(const std::string& page)
{
    std::string script;
    // Found without a regular expression, which recurses once a character over a long block.
    for (std::size_t open = page.find("<script"); open != std::string::npos;
         open = page.find("<script", open + 1))
    {
        // If the opening tag has no '>' or the block has no "</script>", the scan stops there, and
        // any later blocks are not collected.
        const std::size_t tagEnd = page.find('>', open);
        const std::size_t close =
            tagEnd == std::string::npos ? tagEnd : page.find("</script>", tagEnd);
        if (close == std::string::npos)
            break;
        // Blocks that load a file through src= add nothing, because their code is not on the page.
        if (page.substr(open, tagEnd - open).find("src=") == std::string::npos)
            script += page.substr(tagEnd + 1, close - tagEnd - 1) + "\n";
        // The next search starts after the closing tag, so a "<script" written inside a block's
        // text is not taken as a new block.
        open = close;
    }
    // Group 3 holds a double-quoted value and group 4 a single-quoted one; icase also catches
    // onClick or ONLOAD.
    const std::regex handler(R"re(\s(on\w+)\s*=\s*("([^"]*)"|'([^']*)'))re", std::regex::icase);
    int count = 0;
    // Each handler gets the next number in page order, so two handlers on the page become handler0
    // and handler1.
    for (auto it = std::sregex_iterator(page.begin(), page.end(), handler);
         it != std::sregex_iterator(); ++it)
        script += "function handler" + std::to_string(count++) + "(event)\n{\n" +
                  Decoded((*it)[3].matched ? (*it)[3].str() : (*it)[4].str()) + "\n}\n";
    return script;
}

// The client functions of the support scripts that generated pages may call.
inline const std::set<std::string> supportFunctions = {"getRequestBody",
                                                       "submitWithValues",
                                                       "recordPageUrl",
                                                       "getXMLHTTPRequest",
                                                       "sendScriptRequest",
                                                       "getMessageString",
                                                       "updateReport",
                                                       "validateString",
                                                       "isNumber1",
                                                       "isWholeNumber",
                                                       "isDecimalNumber",
                                                       "isMoney",
                                                       "isDate",
                                                       "FillCombo",
                                                       "FillControlFromFunction",
                                                       "FillCheckBoxFromFunction",
                                                       "FillRadioButtonFromFunction",
                                                       "getSelctedTextFromEditableCombo",
                                                       "date_dash",
                                                       "calendarTimeout",
                                                       "fn_SearchCombo",
                                                       "fn_NevigateSearchCombo",
                                                       "showHideList",
                                                       "hideList",
                                                       "handleClickOnList"};
// Keywords and the browser's own functions.
inline const std::set<std::string> builtIns = {"if",      "for",   "function", "return",
                                               "confirm", "alert", "Date",     "clearTimeout"};

// Functions the script calls that it neither defines nor finds in the browser or the support
// scripts.
inline std::set<std::string> UnknownCalls(const std::string& script)
{
    std::set<std::string> defined;
    const std::regex definition(R"(function\s+(\w+))");
    for (auto it = std::sregex_iterator(script.begin(), script.end(), definition);
         it != std::sregex_iterator(); ++it)
        defined.insert((*it)[1]);
    std::set<std::string> unknown;
    // A name counts as a call only at the start or after a character that is neither a dot nor a
    // word character. In "x.f(1); g(2)", f is skipped as a method and only g is checked.
    const std::regex call(R"((^|[^.\w])(\w+)\s*\()");
    for (auto it = std::sregex_iterator(script.begin(), script.end(), call);
         it != std::sregex_iterator(); ++it)
    {
        const std::string name = (*it)[2];
        // A name found in any of the three sets is dropped; a set holds each unknown name once,
        // however often it is called.
        if (!defined.contains(name) && !builtIns.contains(name) && !supportFunctions.contains(name))
            unknown.insert(name);
    }
    return unknown;
}
