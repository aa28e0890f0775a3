#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "src/enums/CatalogueEnums.h"
#include "src/enums/Gender.h"
#include "src/profiles/CalendarMonth.h"
#include "src/profiles/Report.h"

namespace tovik {

// One child's profile: identity, birth month, language, sound and subtitle preferences, one
// score record per measured skill and the completed levels. None of the operations saves.
class PlayerData {
public:
    // The streak starts again after this long without a scored result.
    static constexpr float kStreakTimeout = 3600;
    static constexpr int kMaxStep = 5;

    const std::string& UniqueId() const { return _uniqueId; }
    void SetUniqueId(std::string uniqueId) { _uniqueId = std::move(uniqueId); }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& AvatarPath() const { return _avatarPath; }
    void SetAvatarPath(std::string avatarPath) { _avatarPath = std::move(avatarPath); }
    ::tovik::Gender Gender() const { return _gender; }
    void SetGender(::tovik::Gender gender) { _gender = gender; }
    int BirthdayMonth() const { return _birthdayMonth; }
    void SetBirthdayMonth(int month) { _birthdayMonth = month; }
    int BirthdayYear() const { return _birthdayYear; }
    void SetBirthdayYear(int year) { _birthdayYear = year; }
    const std::string& ZipCode() const { return _zipCode; }
    void SetZipCode(std::string zipCode) { _zipCode = std::move(zipCode); }
    const std::string& Email() const { return _email; }
    void SetEmail(std::string email) { _email = std::move(email); }
    // A system-language number: 10 English, 34 Spanish.
    int Language() const { return _language; }
    void SetLanguage(int language) { _language = language; }
    bool MusicOn() const { return _musicOn; }
    void SetMusicOn(bool on) { _musicOn = on; }
    bool AudioOn() const { return _audioOn; }
    void SetAudioOn(bool on) { _audioOn = on; }
    bool TextOn() const { return _textOn; }
    void SetTextOn(bool on) { _textOn = on; }

    const std::vector<Report>& Reports() const { return _reports; }
    // Asset names of the completed levels, in the order they were completed.
    const std::vector<std::string>& CompletedLevels() const { return _levelCompleted; }
    int LevelsCompleted() const { return static_cast<int>(_levelCompleted.size()); }

    // Years, counted in whole months from the birth month; 0 while either part is not given.
    float Age() const { return AgeOn(LocalCalendarMonth()); }
    float AgeOn(CalendarMonth today) const;

    // Records one finished game of `skill` at the current game clock. Consecutive results in
    // one direction move the score by growing steps (1, 2, ... 5); `scoreLimit` caps it.
    void AddGameScore(GameSkill skill, bool success, int scoreLimit);
    void AddGameScoreAt(GameSkill skill, bool success, int scoreLimit, float gameClockNow);
    int GetScore(GameSkill skill) const;
    void ClearReport(GameSkill skill);
    void ClearReports() { _reports.clear(); }

    // Levels are remembered by asset name: two assets with one name count as one level.
    void CompleteLevel(const engine::assets::Asset& level);
    bool IsLevelCompleted(const engine::assets::Asset& level) const;

    bool operator==(const PlayerData&) const = default;

private:
    // Reading a profile file sets the stored fields as they are.
    friend std::string ApplyJsonText(std::string_view text, PlayerData& player,
                                     std::vector<std::string>& notes);

    std::string _uniqueId;
    std::string _name;
    std::string _avatarPath;
    ::tovik::Gender _gender = ::tovik::Gender::Undefined;
    int _birthdayMonth = 0;
    int _birthdayYear = 0;
    std::string _zipCode;
    std::string _email;
    int _language = static_cast<int>(SystemLanguage::English);
    bool _musicOn = true;
    bool _audioOn = true;
    bool _textOn = false;
    std::vector<Report> _reports;
    std::vector<std::string> _levelCompleted;
};

}  // namespace tovik
