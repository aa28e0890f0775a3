/*
 * Holds the word records for spelling and rhyming. The spelling and rhyming words build on
 * SpokenWordData, which keeps the text and its accepted hearings, and add their sounds or picture;
 * RhymeContainerData groups rhyming words into two lists. Records refer to each other through
 * shared pointers to const, so several can use the same one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "src/content/PictureRecords.h"
#include "src/enums/SoundName.h"

namespace tovik {

// A word the child says aloud, with what the recognizer may hear for it.
class SpokenWordData : public engine::assets::Asset {
public:
    const std::string& Word() const { return _word; }
    const std::vector<std::string>& PossibleRecognitions() const { return _possibleRecognitions; }

protected:
    // Protected so that a derived Read can fill the two private fields below, which it cannot
    // reach itself.
    void ReadFields(engine::assets::AssetReader& reader);

private:
    std::string _word;
    std::vector<std::string> _possibleRecognitions;
};

class SpellingData : public SpokenWordData {
public:
    SoundName Sound() const { return _sound; }
    static std::shared_ptr<SpellingData> Read(engine::assets::AssetReader& reader);

private:
    SoundName _sound = SoundName::NO_SOUND;
};

class SpellingWordData : public SpokenWordData {
public:
    // One per letter of the word.
    const std::vector<SoundName>& LetterSounds() const { return _letterSounds; }
    const std::shared_ptr<const ImageSoundData>& ImageSound() const { return _imageSound; }
    static std::shared_ptr<SpellingWordData> Read(engine::assets::AssetReader& reader);

private:
    std::vector<SoundName> _letterSounds;
    std::shared_ptr<const ImageSoundData> _imageSound;
};

class RhymingWordData : public SpokenWordData {
public:
    const std::shared_ptr<const ImageSoundData>& ImageSound() const { return _imageSound; }
    static std::shared_ptr<RhymingWordData> Read(engine::assets::AssetReader& reader);

private:
    std::shared_ptr<const ImageSoundData> _imageSound;
};

class RhymeContainerData : public engine::assets::Asset {
public:
    // This list and the next are returned by reference, so the caller must keep the record alive
    // while using them.
    const std::vector<std::shared_ptr<const RhymingWordData>>& RhymingWords() const {
        return _rhymingWords;
    }
    const std::vector<std::shared_ptr<const RhymingWordData>>& FillerWords() const {
        return _fillerWords;
    }
    // A stored flag, not worked out from the lists, so what they hold has no effect on it.
    bool IsRhyme() const { return _isRhyme; }
    static std::shared_ptr<RhymeContainerData> Read(engine::assets::AssetReader& reader);

private:
    std::vector<std::shared_ptr<const RhymingWordData>> _rhymingWords;
    std::vector<std::shared_ptr<const RhymingWordData>> _fillerWords;
    bool _isRhyme = false;
};

}  // namespace tovik
