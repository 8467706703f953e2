#pragma once

#include <cstddef>
#include <regex>
#include <string>
#include <vector>

// Each number that the pattern's group catches on the lines of the text holding the key, -1 for a
// match without it.
inline std::vector<int> LineNumbers(const std::string& text, const std::string& key,
                                    const std::string& pattern)
{
    std::vector<int> numbers;
    const std::regex expression(pattern);
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, text.find('\n', at)))
    {
        const std::size_t start = text.rfind('\n', at) + 1;
        const std::string line = text.substr(start, text.find('\n', at) - start);
        for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end;
             ++match)
            numbers.push_back((*match)[1].matched ? std::stoi((*match)[1]) : -1);
    }
    return numbers;
}
