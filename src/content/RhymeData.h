#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/Math.h"
#include "src/content/RhymeMarkup.h"
#include "src/core/ContentFields.h"
#include "src/enums/Enumerations.h"
#include "src/enums/Gender.h"
#include "src/enums/SoundName.h"

namespace tovik {

// One rhyme or song of the Rhymes game: its title, picture, colour, an optional recording with
// the start time of each paragraph, and a body in a small mark-up (paragraph breaks,
// instructions, the child's-name tokens, split points and hidden rhyming words). It hands out
// paragraphs, words and instructions with the child's name filled in.
class RhymeData : public engine::assets::Asset {
public:
    using AgeGroup = RhymeAgeGroup;

    AgeGroup TargetAgeGroup() const { return _ageGroup; }
    // The language it is written in; the rhyme list shows a child the rhymes of its own.
    SystemLanguage Language() const { return _language; }
    const Picture& ImageSprite() const { return _imageSprite; }
    const std::string& Title() const { return _title; }
    const std::string& Author() const { return _author; }
    SoundName AudioKey() const { return _audioKey; }
    bool HasAudio() const { return _audioKey != SoundName::NO_SOUND; }
    engine::Colour Color() const { return _color; }
    // With a recording, the start of each paragraph in seconds; without, how long each word
    // piece stays highlighted.
    const std::vector<float>& Timings() const { return _timings; }
    std::vector<float> TimingsClone() const { return _timings; }
    void SetTimings(std::vector<float> timings) { _timings = std::move(timings); }
    std::string CleanedBody() const;
    int ParagraphCount() const { return static_cast<int>(_paragraphs.size()); }
    int InstructionCount() const { return static_cast<int>(_instructions.size()); }

    // Clamped into the paragraphs; "" when there are none.
    std::string Paragraph(int paragraph) const;
    std::u32string ParagraphCharacters(int paragraph) const;
    // Every paragraph, a blank line between them.
    std::string Body() const;
    // One paragraph's count, or for any other value the total.
    int WordCount(int paragraph) const;
    // "" outside the word list.
    std::string Word(int word) const;
    // "" for a line without instruction; -1 is the one that opens the rhyme.
    std::string Instruction(int instruction) const;
    // The name every later text uses, the word list included.
    void UpdateName(std::string_view name);
    // Reads the paragraphs, words and instructions from the body again.
    void UpdateData();

    // For content written in code (tests): the authored fields.
    struct Authored {
        AgeGroup ageGroup = AgeGroup::AGES_0_1;
        std::string body;
        SoundName audioKey = SoundName::NO_SOUND;
        std::vector<float> timings;
        std::string title;
        std::string author;
        Picture imageSprite;
        engine::Colour color{0, 0, 0, 1};
        SystemLanguage language = SystemLanguage::English;
    };
    static std::shared_ptr<RhymeData> Make(Authored authored);
    static std::shared_ptr<RhymeData> Read(engine::assets::AssetReader& reader);

private:
    void RebuildWords();
    std::u32string Personalised(std::u32string_view text) const;

    AgeGroup _ageGroup = AgeGroup::AGES_0_1;
    SystemLanguage _language = SystemLanguage::English;
    Picture _imageSprite;
    std::string _title;
    std::string _author;
    SoundName _audioKey = SoundName::NO_SOUND;
    std::u32string _body;
    engine::Colour _color{0, 0, 0, 1};
    std::vector<float> _timings;

    std::u32string _cleanedBody;
    std::vector<std::u32string> _paragraphs;
    std::vector<std::u32string> _words;
    std::vector<int> _wordCount;
    std::map<int, std::u32string> _instructions;
    std::u32string _name;
    rhyme_markup::NameTokens tokens_;
};

}  // namespace tovik
