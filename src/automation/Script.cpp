/*
 * Turns a script's text into commands, collecting the errors of all lines instead of stopping at
 * the first. Parse cuts the text at newlines, Split breaks each line into words, and Parser either
 * makes a command of them or opens or closes a repeat block. Open blocks form a stack: new
 * commands go to the innermost one, and its until line folds the block into a single command of
 * the list around it.
 */
#include "src/automation/Script.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "src/automation/Repeat.h"
#include "src/automation/Substitution.h"

namespace tovik::automation {
namespace {

// The '\r' lets lines that end in "\r\n" parse like those that end in "\n".
constexpr std::string_view kSpaces = " \t\r";
constexpr std::string_view kRepeat = "repeat";
constexpr std::string_view kUntil = "until";

bool IsSpace(char c) {
    return kSpaces.find(c) != std::string_view::npos;
}

// The words of a line and the line without its comment, or why it cannot be split.
struct SplitLine {
    std::string text;
    std::vector<std::string> words;
    std::string error;
};

// Words are separated by spaces; a '"' quotes everything up to the next '"', spaces and '#'
// included, so "" is an empty word and Ana" "Sofia one word with a space.
SplitLine Split(std::string_view line) {
    SplitLine split;
    // Empty optional means no word has begun, which is different from a word with no characters;
    // that is how "" survives as a word.
    std::optional<std::string> word;
    bool quoted = false;
    std::size_t end = 0;
    for (; end < line.size(); ++end) {
        const char c = line[end];
        if (quoted) {
            // The closing quote ends the quoting but not the word, which goes on until a space, a
            // '#' or the end of the line.
            quoted = c != '"';
            *word += quoted ? std::string(1, c) : "";
        } else if (c == '#') {
            // `end` stays at the '#', so the text cut out below leaves the comment off.
            break;
        } else if (IsSpace(c)) {
            if (word) {
                split.words.push_back(std::move(*word));
                word.reset();
            }
        } else {
            word = word.value_or("");
            quoted = c == '"';
            *word += quoted ? "" : std::string(1, c);
        }
    }
    if (quoted) {
        split.error = "a quote is not closed";
    }
    if (word) {
        split.words.push_back(std::move(*word));
    }
    std::string_view text = line.substr(0, end);
    const std::size_t first = text.find_first_not_of(kSpaces);
    text = first == std::string_view::npos
               ? std::string_view{}
               : text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
    split.text = std::string(text);
    return split;
}

// A repeat line whose until line has not come yet, and the lines between them.
struct OpenBlock {
    int number;
    std::string text;
    std::vector<ScriptLine> lines;
};

class Parser {
public:
    explicit Parser(const Language& language) : language_(language) {}

    void Line(int number, const SplitLine& split) {
        const std::vector<std::string>& words = split.words;
        // This comes first because a line with an open quote still has words, which must not be
        // run as a command.
        if (!split.error.empty()) {
            Error(number, split.text, split.error);
        } else if (words.empty()) {
            return;
        } else if (words.front() == kRepeat) {
            Repeat(number, split.text, Words(words).subspan(1));
        } else if (words.front() == kUntil) {
            Until(number, split.text, Words(words).subspan(1));
        } else if (auto command = ParseCommandWords(words, language_); command.Ok()) {
            Lines().push_back({number, split.text, command.Take()});
        } else {
            Error(number, split.text, command.Why());
        }
    }

    ParseResult Finish() && {
        for (const OpenBlock& block : open_) {
            Error(block.number, block.text, "no 'until' line ends this repeat");
        }
        std::ranges::stable_sort(result_.errors, {}, &LineFailure::line);
        return std::move(result_);
    }

private:
    std::vector<ScriptLine>& Lines() {
        return open_.empty() ? result_.script.lines : open_.back().lines;
    }

    void Error(int number, const std::string& text, std::string why) {
        result_.errors.push_back({number, text, std::move(why)});
    }

    void Repeat(int number, const std::string& text, Words arguments) {
        if (!arguments.empty()) {
            Error(number, text, "'repeat' stands alone: its 'until' line says how long");
        }
        // The block opens even after the error above, so that its until line does not cause a
        // second, misleading one.
        open_.push_back({number, text, {}});
    }

    void Until(int number, const std::string& text, Words arguments) {
        if (open_.empty()) {
            Error(number, text, "no 'repeat' line comes before this 'until'");
            return;
        }
        OpenBlock block = std::move(open_.back());
        open_.pop_back();
        auto command = ParseUntil(arguments, language_, std::move(block.lines));
        if (command.Ok()) {
            Lines().push_back({number, text, command.Take()});
        } else {
            Error(number, text, command.Why());
        }
    }

    const Language& language_;
    ParseResult result_;
    std::vector<OpenBlock> open_;
};

}  // namespace

ParseResult Parse(std::string_view text, const Language& language) {
    Parser parser(language);
    int number = 0;
    // Blank lines are counted too, which keeps the numbers true to the file. `start` may equal the
    // size, so empty text, or text after a last newline, is one more empty line.
    for (std::size_t start = 0; start <= text.size();) {
        ++number;
        const std::size_t end = std::min(text.find('\n', start), text.size());
        parser.Line(number, Split(text.substr(start, end - start)));
        start = end + 1;
    }
    return std::move(parser).Finish();
}

}  // namespace tovik::automation
