#pragma once

#include <cstdint>
#include <span>

#include "src/enums/EnumText.h"

// Content assets and profile files store these numbers, and the names are shown and logged:
// never renumber or rename a value.

namespace tovik {

// The measured skills. A profile stores each score record's skill as its number.
enum class GameSkill : std::int32_t {
    IdentifyingEmotions = 0,
    SingingABCSong = 1,
    MatchingLetterShapes = 2,
    NamingLetterShapes = 3,
    IdentifyingNumberShapes = 4,
    IdentifyingPictures = 5,
    ComparingNumbers = 6,
    HearingCounting = 7,
    IdentifyingSounds = 8,
    IdentifyingLetterSounds = 9,
    DrawingShapes = 10,
    MatchingWordSounds = 11,
    MatchingShapesAndPatterns = 12,
    Rhyming = 13,
    Quiz = 14,
};

inline constexpr EnumEntry<GameSkill> kGameSkillNames[] = {
    {GameSkill::IdentifyingEmotions, "IdentifyingEmotions"},
    {GameSkill::SingingABCSong, "SingingABCSong"},
    {GameSkill::MatchingLetterShapes, "MatchingLetterShapes"},
    {GameSkill::NamingLetterShapes, "NamingLetterShapes"},
    {GameSkill::IdentifyingNumberShapes, "IdentifyingNumberShapes"},
    {GameSkill::IdentifyingPictures, "IdentifyingPictures"},
    {GameSkill::ComparingNumbers, "ComparingNumbers"},
    {GameSkill::HearingCounting, "HearingCounting"},
    {GameSkill::IdentifyingSounds, "IdentifyingSounds"},
    {GameSkill::IdentifyingLetterSounds, "IdentifyingLetterSounds"},
    {GameSkill::DrawingShapes, "DrawingShapes"},
    {GameSkill::MatchingWordSounds, "MatchingWordSounds"},
    {GameSkill::MatchingShapesAndPatterns, "MatchingShapesAndPatterns"},
    {GameSkill::Rhyming, "Rhyming"},
    {GameSkill::Quiz, "Quiz"},
};

constexpr std::span<const EnumEntry<GameSkill>> EnumEntries(GameSkill) {
    return kGameSkillNames;
}

// The learning areas under which the main menu groups the games.
enum class GameGroup : std::int32_t {
    LANGUAGE_AND_LITERACY = 0,
    MATH_AND_REASONING = 1,
    SOCIAL_AND_EMOTIONAL_DEVELOPMENT = 2,
};

inline constexpr EnumEntry<GameGroup> kGameGroupNames[] = {
    {GameGroup::LANGUAGE_AND_LITERACY, "LANGUAGE_AND_LITERACY"},
    {GameGroup::MATH_AND_REASONING, "MATH_AND_REASONING"},
    {GameGroup::SOCIAL_AND_EMOTIONAL_DEVELOPMENT, "SOCIAL_AND_EMOTIONAL_DEVELOPMENT"},
};

constexpr std::span<const EnumEntry<GameGroup>> EnumEntries(GameGroup) {
    return kGameGroupNames;
}

// The learning targets a game serves.
enum class GameTarget : std::int32_t {
    NAMING_AND_MATCHING_LETTER_SHAPES = 0,
    SINGING_CHANTING_RHYMING = 1,
    LETTER_AND_WORD_SOUNDS = 2,
    COMPREHENDING_BOOKS = 3,
    HEARING_SPOKEN_WORDS = 4,
    COPYING_AND_TRACING = 5,
    COUNTING = 6,
    MATCHING_NUMBER_SHAPES = 7,
    DEVELOPING_EMOTIONAL_WELL_BEING = 8,
};

inline constexpr EnumEntry<GameTarget> kGameTargetNames[] = {
    {GameTarget::NAMING_AND_MATCHING_LETTER_SHAPES, "NAMING_AND_MATCHING_LETTER_SHAPES"},
    {GameTarget::SINGING_CHANTING_RHYMING, "SINGING_CHANTING_RHYMING"},
    {GameTarget::LETTER_AND_WORD_SOUNDS, "LETTER_AND_WORD_SOUNDS"},
    {GameTarget::COMPREHENDING_BOOKS, "COMPREHENDING_BOOKS"},
    {GameTarget::HEARING_SPOKEN_WORDS, "HEARING_SPOKEN_WORDS"},
    {GameTarget::COPYING_AND_TRACING, "COPYING_AND_TRACING"},
    {GameTarget::COUNTING, "COUNTING"},
    {GameTarget::MATCHING_NUMBER_SHAPES, "MATCHING_NUMBER_SHAPES"},
    {GameTarget::DEVELOPING_EMOTIONAL_WELL_BEING, "DEVELOPING_EMOTIONAL_WELL_BEING"},
};

constexpr std::span<const EnumEntry<GameTarget>> EnumEntries(GameTarget) {
    return kGameTargetNames;
}

// The category by which the level-select menu groups levels.
enum class LevelCategory : std::int32_t {
    None = 0,
    Handmade = 1,
    Home = 2,
    Music = 3,
    Nature = 4,
    Cultural = 5,
    Living = 6,
    Personal = 7,
    Name = 8,
    Numbers = 9,
    Letters = 10,
    Shapes = 11,
    Rhymes = 12,
};

inline constexpr EnumEntry<LevelCategory> kLevelCategoryNames[] = {
    {LevelCategory::None, "None"},       {LevelCategory::Handmade, "Handmade"},
    {LevelCategory::Home, "Home"},       {LevelCategory::Music, "Music"},
    {LevelCategory::Nature, "Nature"},   {LevelCategory::Cultural, "Cultural"},
    {LevelCategory::Living, "Living"},   {LevelCategory::Personal, "Personal"},
    {LevelCategory::Name, "Name"},       {LevelCategory::Numbers, "Numbers"},
    {LevelCategory::Letters, "Letters"}, {LevelCategory::Shapes, "Shapes"},
    {LevelCategory::Rhymes, "Rhymes"},
};

constexpr std::span<const EnumEntry<LevelCategory>> EnumEntries(LevelCategory) {
    return kLevelCategoryNames;
}

}  // namespace tovik
