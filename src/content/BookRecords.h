/*
 * Defines the records behind the picture books and their feelings. A book owns its pages in
 * reading order, and a page names a feeling together with a gender and number instead of holding a
 * face itself. That triple is the key by which DataManager finds the EmotionData with the matching
 * picture and sound, so the two sides must agree on all three values.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "src/core/ContentFields.h"
#include "src/enums/Enumerations.h"
#include "src/enums/Gender.h"
#include "src/enums/SoundName.h"

namespace tovik {

// A page whose emotion stays None shows no feeling, and the content checker then asks for no
// matching EmotionData.
class BookPageData : public engine::assets::Asset {
public:
    const Picture& Sprite() const { return _sprite; }
    // Read in order.
    const std::vector<SoundName>& Sounds() const { return _sounds; }
    // The type is written with its namespace because the method of the same name hides it inside
    // the class.
    tovik::Emotion Emotion() const { return _emotion; }
    tovik::Gender Gender() const { return _gender; }
    bool Plural() const { return _plural; }
    SoundName Question() const { return _question; }
    SoundName Answer() const { return _answer; }
    static std::shared_ptr<BookPageData> Read(engine::assets::AssetReader& reader);

private:
    Picture _sprite;
    std::vector<SoundName> _sounds;
    tovik::Emotion _emotion = tovik::Emotion::None;
    tovik::Gender _gender = tovik::Gender::Undefined;
    bool _plural = false;
    SoundName _question = SoundName::NO_SOUND;
    SoundName _answer = SoundName::NO_SOUND;
};

class BookData : public engine::assets::Asset {
public:
    const Picture& BookCover() const { return _bookCover; }
    // Cast to int so it compares directly with the signed index that GetPage takes.
    int PageCount() const { return static_cast<int>(_pages.size()); }
    // A blank page past the end (or before the start), so a reader never runs off the book.
    std::shared_ptr<const BookPageData> GetPage(int index) const;
    static std::shared_ptr<BookData> Read(engine::assets::AssetReader& reader);

private:
    Picture _bookCover;
    std::vector<std::shared_ptr<const BookPageData>> _pages;
};

// Without a picture an entry is no use to the checker, and without a sound it can only serve as
// the other face.
class EmotionData : public engine::assets::Asset {
public:
    tovik::Emotion Emotion() const { return _emotion; }
    tovik::Gender Gender() const { return _gender; }
    bool Plural() const { return _plural; }
    const Picture& Sprite() const { return _sprite; }
    SoundName Sound() const { return _sound; }
    static std::shared_ptr<EmotionData> Read(engine::assets::AssetReader& reader);

private:
    tovik::Emotion _emotion = tovik::Emotion::None;
    tovik::Gender _gender = tovik::Gender::Undefined;
    bool _plural = false;
    Picture _sprite;
    SoundName _sound = SoundName::NO_SOUND;
};

// The record kind that the levels of GameDataFaces must hold.
class UnlockedEmotionData : public engine::assets::Asset {
public:
    const std::vector<tovik::Emotion>& UnlockedEmotions() const { return _emotions; }
    static std::shared_ptr<UnlockedEmotionData> Read(engine::assets::AssetReader& reader);

private:
    std::vector<tovik::Emotion> _emotions;
};

}  // namespace tovik
