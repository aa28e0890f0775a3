#include "src/automation/Script.h"

#include <algorithm>

namespace tovik::automation {
namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string_view WithoutComment(std::string_view line) {
    line = line.substr(0, line.find('#'));
    const std::size_t first = line.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(kSpaces) + 1 - first);
}

std::vector<std::string> WordsOf(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t start = line.find_first_not_of(kSpaces); start != std::string_view::npos;) {
        const std::size_t end = std::min(line.find_first_of(kSpaces, start), line.size());
        words.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(kSpaces, end);
    }
    return words;
}

}  // namespace

ParseResult Parse(std::string_view text, const Language& language) {
    ParseResult result;
    int number = 0;
    for (std::size_t start = 0; start <= text.size();) {
        ++number;
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = WithoutComment(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> words = WordsOf(line);
        auto command = language.commands.Parse(words, language);
        if (command.Ok()) {
            result.script.lines.push_back({number, std::string(line), command.Take()});
        } else {
            result.errors.push_back({number, std::string(line), command.Why()});
        }
    }
    return result;
}

}  // namespace tovik::automation
