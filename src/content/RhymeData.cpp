/*
 * Turns a rhyme's marked-up body into paragraphs, words and instructions. Make and Read fill the
 * authored fields and then call UpdateData, which derives everything else. Paragraphs and
 * instructions are stored with their name tokens still in place and personalised when asked for,
 * whereas the word list is stored already personalised. UpdateName therefore has to rebuild the
 * words but nothing else.
 */
#include "src/content/RhymeData.h"

#include <algorithm>
#include <numeric>

#include "engine/text/Utf8.h"
#include "src/content/RhymeConstants.h"

namespace tovik {
namespace {

using engine::text::DecodeUtf8;
using engine::text::EncodeUtf8;
using namespace rhyme_markup;

constexpr std::u32string_view kOpenInstruction = U"[[";
constexpr std::u32string_view kCloseInstruction = U"]]";
constexpr std::string_view kPlaceholderName = "Test";

}  // namespace

std::shared_ptr<RhymeData> RhymeData::Make(Authored authored) {
    auto rhyme = std::make_shared<RhymeData>();
    rhyme->_ageGroup = authored.ageGroup;
    rhyme->_language = authored.language;
    // Held as 32-bit characters, so splitting and indexing work on whole code points rather than
    // bytes.
    rhyme->_body = DecodeUtf8(authored.body);
    rhyme->_audioKey = authored.audioKey;
    rhyme->_timings = std::move(authored.timings);
    rhyme->_title = std::move(authored.title);
    rhyme->_author = std::move(authored.author);
    rhyme->_imageSprite = std::move(authored.imageSprite);
    rhyme->_color = authored.color;
    // Must come last, because it works from the body and from HasAudio().
    rhyme->UpdateData();
    return rhyme;
}

std::shared_ptr<RhymeData> RhymeData::Read(engine::assets::AssetReader& reader) {
    auto rhyme = std::make_shared<RhymeData>();
    rhyme->_ageGroup = ReadEnum<AgeGroup>(reader, "_ageGroup");
    rhyme->_language = ReadEnum<SystemLanguage>(reader, "_language", SystemLanguage::English);
    rhyme->_imageSprite = reader.String("_imageSprite");
    rhyme->_title = reader.String("_title");
    rhyme->_author = reader.String("_author");
    rhyme->_audioKey = ReadEnum<SoundName>(reader, "_audioKey", SoundName::NO_SOUND);
    rhyme->_body = DecodeUtf8(reader.String("_body"));
    rhyme->_color = reader.ColourValue("_color");
    rhyme->_timings = reader.FloatList("_timings");
    rhyme->UpdateData();
    return rhyme;
}

std::u32string RhymeData::Personalised(std::u32string_view text) const {
    return ReplaceTokens(text, tokens_);
}

std::string RhymeData::CleanedBody() const {
    return EncodeUtf8(_cleanedBody);
}

// An index out of range is clamped to the nearest paragraph: with three paragraphs, 7 gives the
// last and -1 the first.
std::u32string RhymeData::ParagraphCharacters(int paragraph) const {
    if (_paragraphs.empty()) {
        return {};
    }
    const int last = static_cast<int>(_paragraphs.size()) - 1;
    return Personalised(_paragraphs[static_cast<std::size_t>(std::clamp(paragraph, 0, last))]);
}

std::string RhymeData::Paragraph(int paragraph) const {
    return EncodeUtf8(ParagraphCharacters(paragraph));
}

std::string RhymeData::Body() const {
    std::string body;
    for (int p = 0; p < ParagraphCount(); ++p) {
        body += (p > 0 ? "\n\n" : "") + Paragraph(p);
    }
    return body;
}

// An index outside the paragraphs asks for the whole rhyme: with counts 4 and 6, -1 gives 10.
int RhymeData::WordCount(int paragraph) const {
    if (paragraph >= 0 && paragraph < ParagraphCount()) {
        return _wordCount[static_cast<std::size_t>(paragraph)];
    }
    return std::accumulate(_wordCount.begin(), _wordCount.end(), 0);
}

// The index runs through the whole rhyme, not one paragraph. With counts 4 and 6, word 4 is the
// first of the second paragraph.
std::string RhymeData::Word(int word) const {
    return word >= 0 && word < static_cast<int>(_words.size())
               ? EncodeUtf8(_words[static_cast<std::size_t>(word)])
               : std::string();
}

std::string RhymeData::Instruction(int instruction) const {
    const auto found = _instructions.find(instruction);
    return found != _instructions.end() ? EncodeUtf8(Personalised(found->second)) : std::string();
}

void RhymeData::UpdateName(std::string_view name) {
    _name = NormaliseName(DecodeUtf8(name));
    // The tokens must be replaced before the rebuild, which reads them through Personalised.
    tokens_ = TokensFor(_name);
    // The word list is read from the personalised paragraphs, so it changes with the name.
    RebuildWords();
}

void RhymeData::UpdateData() {
    // Only fills a gap, so a name that was set earlier survives another update.
    if (_name.empty()) {
        _name = NormaliseName(DecodeUtf8(kPlaceholderName));
        tokens_ = TokensFor(_name);
    }
    _body = Trim(_body);
    _cleanedBody = Trim(RemoveInstructions(_body));

    _paragraphs.clear();
    // With audio, only the zero-width space separates paragraphs, and line breaks stay inside
    // them.
    if (HasAudio()) {
        for (const std::u32string& piece :
             SplitAt(_cleanedBody, RhymeConstants::ZERO_WIDTH_SPACE)) {
            _paragraphs.push_back(Trim(piece));
        }
    } else {
        // Starts true so that the first line opens a paragraph and back() is never called on an
        // empty list. "a\nb\n\nc" becomes the two paragraphs "a\nb" and "c"; several blank lines
        // in a row separate just once.
        bool startNew = true;
        for (const std::u32string& piece : SplitAt(_cleanedBody, U'\n')) {
            std::u32string line = Trim(piece);
            if (line.empty()) {
                startNew = true;
                continue;
            }
            if (startNew) {
                _paragraphs.push_back(std::move(line));
            } else {
                _paragraphs.back() += U'\n' + line;
            }
            startNew = false;
        }
    }
    RebuildWords();

    _instructions.clear();
    int emptyLines = 0;
    // Read from the body, not the cleaned text, which has lost its instructions.
    const std::vector<std::u32string> lines = SplitAt(_body, U'\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string line = Trim(lines[i]);
        if (line.empty()) {
            // Blank lines take no number, but a line holding only an instruction does.
            ++emptyLines;
            continue;
        }
        const auto found = FirstInstruction(line);
        if (!found) {
            continue;
        }
        const std::u32string instruction = line.substr(found->first, found->second - found->first);
        const bool opensRhyme =
            i == 0 && line.starts_with(kOpenInstruction) && line.ends_with(kCloseInstruction);
        // The key is the line's position with the blank lines before it left out; an instruction
        // filling the whole first line gets -1 instead. In "[[clap]]", "", "One", "Two [[jump]]"
        // the keys are -1 and 3 - 1 = 2. A later instruction with the same key would replace the
        // earlier one.
        _instructions[opensRhyme ? -1 : static_cast<int>(i) - emptyLines] = instruction;
    }
}

void RhymeData::RebuildWords() {
    _words.clear();
    // Sized even when there is audio, so WordCount can index any paragraph and gets 0.
    _wordCount.assign(_paragraphs.size(), 0);
    if (HasAudio()) {
        return;
    }
    for (std::size_t p = 0; p < _paragraphs.size(); ++p) {
        std::vector<std::u32string> words = Words(Personalised(_paragraphs[p]));
        // Counted before the words are moved into the shared list.
        _wordCount[p] = static_cast<int>(words.size());
        std::ranges::move(words, std::back_inserter(_words));
    }
}

}  // namespace tovik
