#pragma once

#include <cstdint>
#include <span>

#include "src/enums/EnumText.h"

// Content assets and profile files store these numbers, and the names are shown and logged:
// never renumber or rename a value.

namespace tovik {

// Identifies each menu screen.
enum class MenuType : std::int32_t {
    Main = 0,
    Avatar = 1,
    ProfileCreation = 2,
    ProfileSelection = 3,
    Report = 4,
    LearnMore = 5,
    Research = 6,
    About = 7,
    Hyperlink = 8,
    GameInfo = 9,
    ProfileInfo = 10,
    ProfileDeletion = 11,
    ReportInfo = 12,
    ReportDeletion = 13,
    Pause = 14,
    LevelSelect = 15,
    BookSelect = 16,
    SpeechRecognizer = 17,
    EggsHatched = 18,
    Quiz = 19,
};

inline constexpr EnumEntry<MenuType> kMenuTypeNames[] = {
    {MenuType::Main, "Main"},
    {MenuType::Avatar, "Avatar"},
    {MenuType::ProfileCreation, "ProfileCreation"},
    {MenuType::ProfileSelection, "ProfileSelection"},
    {MenuType::Report, "Report"},
    {MenuType::LearnMore, "LearnMore"},
    {MenuType::Research, "Research"},
    {MenuType::About, "About"},
    {MenuType::Hyperlink, "Hyperlink"},
    {MenuType::GameInfo, "GameInfo"},
    {MenuType::ProfileInfo, "ProfileInfo"},
    {MenuType::ProfileDeletion, "ProfileDeletion"},
    {MenuType::ReportInfo, "ReportInfo"},
    {MenuType::ReportDeletion, "ReportDeletion"},
    {MenuType::Pause, "Pause"},
    {MenuType::LevelSelect, "LevelSelect"},
    {MenuType::BookSelect, "BookSelect"},
    {MenuType::SpeechRecognizer, "SpeechRecognizer"},
    {MenuType::EggsHatched, "EggsHatched"},
    {MenuType::Quiz, "Quiz"},
};

constexpr std::span<const EnumEntry<MenuType>> EnumEntries(MenuType) {
    return kMenuTypeNames;
}

// The emotions of the Faces game and its picture books.
enum class Emotion : std::int32_t {
    None = 0,
    Happy = 1,
    Sad = 2,
    Angry = 3,
    Worried = 4,
    Excited = 5,
    Shy = 6,
    Afraid = 7,
    Hurt = 8,
    Silly = 9,
    Proud = 10,
    Hungry = 11,
    Tired = 12,
    Sick = 13,
};

inline constexpr EnumEntry<Emotion> kEmotionNames[] = {
    {Emotion::None, "None"},   {Emotion::Happy, "Happy"},     {Emotion::Sad, "Sad"},
    {Emotion::Angry, "Angry"}, {Emotion::Worried, "Worried"}, {Emotion::Excited, "Excited"},
    {Emotion::Shy, "Shy"},     {Emotion::Afraid, "Afraid"},   {Emotion::Hurt, "Hurt"},
    {Emotion::Silly, "Silly"}, {Emotion::Proud, "Proud"},     {Emotion::Hungry, "Hungry"},
    {Emotion::Tired, "Tired"}, {Emotion::Sick, "Sick"},
};

constexpr std::span<const EnumEntry<Emotion>> EnumEntries(Emotion) {
    return kEmotionNames;
}

// What the Teeter game compares. Random comes first at -1, so a level left at its
// zero default compares quantities.
enum class BalanceType : std::int32_t {
    Random = -1,
    Quantity = 0,
    Shape = 1,
};

inline constexpr EnumEntry<BalanceType> kBalanceTypeNames[] = {
    {BalanceType::Random, "Random"},
    {BalanceType::Quantity, "Quantity"},
    {BalanceType::Shape, "Shape"},
};

constexpr std::span<const EnumEntry<BalanceType>> EnumEntries(BalanceType) {
    return kBalanceTypeNames;
}

// The sea creatures of the Sand game.
enum class CreatureType : std::int32_t {
    Clam = 0,
    Conch = 1,
    Crab = 2,
    Oyster = 3,
    Scallop = 4,
    Snail = 5,
};

inline constexpr EnumEntry<CreatureType> kCreatureTypeNames[] = {
    {CreatureType::Clam, "Clam"},       {CreatureType::Conch, "Conch"},
    {CreatureType::Crab, "Crab"},       {CreatureType::Oyster, "Oyster"},
    {CreatureType::Scallop, "Scallop"}, {CreatureType::Snail, "Snail"},
};

constexpr std::span<const EnumEntry<CreatureType>> EnumEntries(CreatureType) {
    return kCreatureTypeNames;
}

// The kind of a sound catalogue entry; it decides the playback channel.
enum class SoundType : std::int32_t {
    Music = 0,
    SFX = 1,
    VO = 2,
};

inline constexpr EnumEntry<SoundType> kSoundTypeNames[] = {
    {SoundType::Music, "Music"},
    {SoundType::SFX, "SFX"},
    {SoundType::VO, "VO"},
};

constexpr std::span<const EnumEntry<SoundType>> EnumEntries(SoundType) {
    return kSoundTypeNames;
}

// The age group a rhyme is written for and the group the Rhymes game is showing.
// Rhyme records refer to it as their own AgeGroup.
enum class RhymeAgeGroup : std::int32_t {
    AGES_0_1 = 0,
    AGES_1_2 = 1,
    AGES_2_3 = 2,
    AGES_3_4 = 3,
    AGES_4_5 = 4,
    SING_2_3 = 5,
    SING_4_5 = 6,
};

inline constexpr EnumEntry<RhymeAgeGroup> kRhymeAgeGroupNames[] = {
    {RhymeAgeGroup::AGES_0_1, "AGES_0_1"}, {RhymeAgeGroup::AGES_1_2, "AGES_1_2"},
    {RhymeAgeGroup::AGES_2_3, "AGES_2_3"}, {RhymeAgeGroup::AGES_3_4, "AGES_3_4"},
    {RhymeAgeGroup::AGES_4_5, "AGES_4_5"}, {RhymeAgeGroup::SING_2_3, "SING_2_3"},
    {RhymeAgeGroup::SING_4_5, "SING_4_5"},
};

constexpr std::span<const EnumEntry<RhymeAgeGroup>> EnumEntries(RhymeAgeGroup) {
    return kRhymeAgeGroupNames;
}

// Rhyme endings of words. Nothing refers to them yet; they keep their numbers for
// the content that names them.
enum class Rhyme : std::int32_t {
    None = 0,
    AGE = 1,
    AIL = 2,
    AIR = 3,
    AND = 4,
    ARD = 5,
    AT = 6,
    CKET = 7,
    CKLE = 8,
    EE = 9,
    EL = 10,
    ER = 11,
    EY = 12,
    IB = 13,
    ICK = 14,
    IN = 15,
    IT = 16,
    LET = 17,
    OAT = 18,
    ON = 19,
    OON = 20,
    OOR = 21,
    OT = 22,
    OUSE = 23,
    OW = 24,
};

inline constexpr EnumEntry<Rhyme> kRhymeNames[] = {
    {Rhyme::None, "None"}, {Rhyme::AGE, "AGE"}, {Rhyme::AIL, "AIL"}, {Rhyme::AIR, "AIR"},
    {Rhyme::AND, "AND"},   {Rhyme::ARD, "ARD"}, {Rhyme::AT, "AT"},   {Rhyme::CKET, "CKET"},
    {Rhyme::CKLE, "CKLE"}, {Rhyme::EE, "EE"},   {Rhyme::EL, "EL"},   {Rhyme::ER, "ER"},
    {Rhyme::EY, "EY"},     {Rhyme::IB, "IB"},   {Rhyme::ICK, "ICK"}, {Rhyme::IN, "IN"},
    {Rhyme::IT, "IT"},     {Rhyme::LET, "LET"}, {Rhyme::OAT, "OAT"}, {Rhyme::ON, "ON"},
    {Rhyme::OON, "OON"},   {Rhyme::OOR, "OOR"}, {Rhyme::OT, "OT"},   {Rhyme::OUSE, "OUSE"},
    {Rhyme::OW, "OW"},
};

constexpr std::span<const EnumEntry<Rhyme>> EnumEntries(Rhyme) {
    return kRhymeNames;
}

// Word onsets; numbered for content, like Rhyme.
enum class Alliteration : std::int32_t {
    None = 0,
    BA = 1,
    BE = 2,
    BI = 3,
    BO = 4,
    BU = 5,
    CA = 6,
    CH = 7,
    CO = 8,
    CR = 9,
    DO = 10,
    FL = 11,
    HA = 12,
    KN = 13,
    LE = 14,
    LI = 15,
    MA = 16,
    MO = 17,
    PA = 18,
    PE = 19,
    PI = 20,
    RA = 21,
    RI = 22,
    RO = 23,
    SA = 24,
    SP = 25,
    TO = 26,
    TR = 27,
    WA = 28,
};

inline constexpr EnumEntry<Alliteration> kAlliterationNames[] = {
    {Alliteration::None, "None"}, {Alliteration::BA, "BA"}, {Alliteration::BE, "BE"},
    {Alliteration::BI, "BI"},     {Alliteration::BO, "BO"}, {Alliteration::BU, "BU"},
    {Alliteration::CA, "CA"},     {Alliteration::CH, "CH"}, {Alliteration::CO, "CO"},
    {Alliteration::CR, "CR"},     {Alliteration::DO, "DO"}, {Alliteration::FL, "FL"},
    {Alliteration::HA, "HA"},     {Alliteration::KN, "KN"}, {Alliteration::LE, "LE"},
    {Alliteration::LI, "LI"},     {Alliteration::MA, "MA"}, {Alliteration::MO, "MO"},
    {Alliteration::PA, "PA"},     {Alliteration::PE, "PE"}, {Alliteration::PI, "PI"},
    {Alliteration::RA, "RA"},     {Alliteration::RI, "RI"}, {Alliteration::RO, "RO"},
    {Alliteration::SA, "SA"},     {Alliteration::SP, "SP"}, {Alliteration::TO, "TO"},
    {Alliteration::TR, "TR"},     {Alliteration::WA, "WA"},
};

constexpr std::span<const EnumEntry<Alliteration>> EnumEntries(Alliteration) {
    return kAlliterationNames;
}

}  // namespace tovik
