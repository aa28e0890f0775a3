/*
 * Builds the content records of the activities, such as shapes, books, emotions and words, from
 * asset data. Each static Read makes an empty record, fills it field by field from the AssetReader
 * it is given, and returns it as a shared pointer. Fields common to several records are filled by
 * a ReadFields method that Read calls first. Linked records come through Ref and RefList, so a
 * book holds its pages and a rhyme container its words. The quoted names are keys into the asset
 * data, and changing one breaks the match with it.
 */
#include "src/content/BalanceData.h"
#include "src/content/BookRecords.h"
#include "src/content/PictureRecords.h"
#include "src/content/WordRecords.h"

namespace tovik {

using engine::assets::AssetReader;

// Fills an object that already exists instead of making one, so that a Read can create its own
// type, take these fields and then add more, as ShapeData does with _assetPath.
void LevelObjectData::ReadFields(AssetReader& reader) {
    _sprite = reader.String("_sprite");
    _sound = ReadEnum(reader, "_sound", SoundName::NO_SOUND);
}

std::shared_ptr<ImageSoundData> ImageSoundData::Read(AssetReader& reader) {
    auto image = std::make_shared<ImageSoundData>();
    image->ReadFields(reader);
    return image;
}

std::shared_ptr<ShapeData> ShapeData::Read(AssetReader& reader) {
    auto shape = std::make_shared<ShapeData>();
    shape->ReadFields(reader);
    shape->_assetPath = reader.String("_assetPath");
    return shape;
}

// Reads _sprite and _sound directly and not through ReadFields, so a field added to
// LevelObjectData::ReadFields does not reach this record. EmotionData works the same way.
std::shared_ptr<CharacterData> CharacterData::Read(AssetReader& reader) {
    auto character = std::make_shared<CharacterData>();
    character->_character = reader.String("_character");
    character->_sprite = reader.String("_sprite");
    character->_sound = ReadEnum(reader, "_sound", SoundName::NO_SOUND);
    return character;
}

std::shared_ptr<ColoredShapeData> ColoredShapeData::Read(AssetReader& reader) {
    auto shape = std::make_shared<ColoredShapeData>();
    shape->_sprites = reader.StringList("_sprites");
    shape->_colors = reader.ColourList("_colors");
    return shape;
}

std::shared_ptr<AvatarData> AvatarData::Read(AssetReader& reader) {
    auto avatar = std::make_shared<AvatarData>();
    avatar->_spritePath = reader.String("_spritePath");
    return avatar;
}

std::shared_ptr<HyperlinkData> HyperlinkData::Read(AssetReader& reader) {
    auto link = std::make_shared<HyperlinkData>();
    link->_name = reader.String("_name");
    link->_link = reader.String("_link");
    return link;
}

std::shared_ptr<BalanceData> BalanceData::Read(AssetReader& reader) {
    auto balance = std::make_shared<BalanceData>();
    // The lambda captures balance by reference and is valid just while Read runs. Its element
    // reader is limited to one entry of the list, while _choiceType below is read from the record
    // itself.
    reader.ObjectList("_balanceValues", [&balance](AssetReader& element) {
        // The braces fill the entry by position, so their order must match the order of its
        // members. Swapping the two Int calls would still compile and exchange the minimum and
        // maximum.
        balance->_balanceValues.push_back({ReadEnum<BalanceType>(element, "Type"),
                                           element.Int("MinValue"), element.Int("MaxValue")});
    });
    balance->_choiceType = ReadEnum<BalanceType>(reader, "_choiceType");
    return balance;
}

std::shared_ptr<BookPageData> BookPageData::Read(AssetReader& reader) {
    auto page = std::make_shared<BookPageData>();
    page->_sprite = reader.String("_sprite");
    page->_sounds = ReadEnumList<SoundName>(reader, "_sounds");
    // Written with the namespace so that the enum is meant even where the class has a member
    // called Emotion; the same goes for Gender.
    page->_emotion = ReadEnum<tovik::Emotion>(reader, "_emotion");
    page->_gender = ReadEnum<tovik::Gender>(reader, "_gender");
    page->_plural = reader.Bool("_plural");
    page->_question = ReadEnum(reader, "_question", SoundName::NO_SOUND);
    page->_answer = ReadEnum(reader, "_answer", SoundName::NO_SOUND);
    return page;
}

// An index outside the book gives a blank page instead of a null pointer: with 3 pages, 0 to 2
// return stored pages, while -1 and 3 return a default one. An empty book does so for every index.
// The blank page is made anew on each call, so two such results are equal in content but not as
// pointers.
std::shared_ptr<const BookPageData> BookData::GetPage(int index) const {
    if (index >= 0 && index < PageCount()) {
        // The test for a negative index has to come first, because the cast would turn -1 into a
        // huge position.
        return _pages[static_cast<std::size_t>(index)];
    }
    return std::make_shared<const BookPageData>();
}

std::shared_ptr<BookData> BookData::Read(AssetReader& reader) {
    auto book = std::make_shared<BookData>();
    book->_bookCover = reader.String("_bookCover");
    // GetPage picks from this list by position, so the order of the references decides the page
    // numbers.
    book->_pages = reader.RefList<BookPageData>("_pages");
    return book;
}

std::shared_ptr<EmotionData> EmotionData::Read(AssetReader& reader) {
    auto emotion = std::make_shared<EmotionData>();
    emotion->_emotion = ReadEnum<tovik::Emotion>(reader, "_emotion");
    emotion->_gender = ReadEnum<tovik::Gender>(reader, "_gender");
    emotion->_plural = reader.Bool("_plural");
    emotion->_sprite = reader.String("_sprite");
    emotion->_sound = ReadEnum(reader, "_sound", SoundName::NO_SOUND);
    return emotion;
}

std::shared_ptr<UnlockedEmotionData> UnlockedEmotionData::Read(AssetReader& reader) {
    auto unlocked = std::make_shared<UnlockedEmotionData>();
    unlocked->_emotions = ReadEnumList<tovik::Emotion>(reader, "_emotions");
    return unlocked;
}

// Holds what the spelling records share: the word and the list of other recognitions accepted from
// the data. No sound is read here, as SpellingData has a single one and SpellingWordData a list.
void SpokenWordData::ReadFields(AssetReader& reader) {
    _word = reader.String("_word");
    _possibleRecognitions = reader.StringList("_possibleRecognitions");
}

std::shared_ptr<SpellingData> SpellingData::Read(AssetReader& reader) {
    auto spelling = std::make_shared<SpellingData>();
    spelling->ReadFields(reader);
    spelling->_sound = ReadEnum(reader, "_sound", SoundName::NO_SOUND);
    return spelling;
}

std::shared_ptr<SpellingWordData> SpellingWordData::Read(AssetReader& reader) {
    auto spelling = std::make_shared<SpellingWordData>();
    spelling->ReadFields(reader);
    spelling->_letterSounds = ReadEnumList<SoundName>(reader, "_letterSounds");
    // The picture and its sound are a record of their own, reached through a reference, and are
    // not stored among the fields of the word.
    spelling->_imageSound = reader.Ref<ImageSoundData>("_imageSound");
    return spelling;
}

std::shared_ptr<RhymingWordData> RhymingWordData::Read(AssetReader& reader) {
    auto word = std::make_shared<RhymingWordData>();
    word->ReadFields(reader);
    word->_imageSound = reader.Ref<ImageSoundData>("_imageSound");
    return word;
}

// Both lists hold the same type of record, so just the key tells a rhyming word from a filler.
// _isRhyme is read as its own value and is not worked out from the lists.
std::shared_ptr<RhymeContainerData> RhymeContainerData::Read(AssetReader& reader) {
    auto container = std::make_shared<RhymeContainerData>();
    container->_rhymingWords = reader.RefList<RhymingWordData>("_rhymingWords");
    container->_fillerWords = reader.RefList<RhymingWordData>("_fillerWords");
    container->_isRhyme = reader.Bool("_isRhyme");
    return container;
}

}  // namespace tovik
