#include "src/profiles/PlayerData.h"

#include <algorithm>
#include <limits>

#include "src/profiles/GameClockNow.h"

namespace tovik {
namespace {

constexpr float kMonthsPerYear = 12;

// Profile files may hold any int, so the arithmetic on stored counts must not overflow.
int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

float PlayerData::AgeOn(CalendarMonth today) const {
    if (_birthdayMonth == 0 || _birthdayYear == 0) {
        return 0;
    }
    const auto years = static_cast<float>(static_cast<long long>(today.year) - _birthdayYear);
    const auto months = static_cast<float>(static_cast<long long>(today.month) - _birthdayMonth);
    return years + months / kMonthsPerYear;
}

void PlayerData::AddGameScore(GameSkill skill, bool success, int scoreLimit) {
    AddGameScoreAt(skill, success, scoreLimit, GameClockNow());
}

void PlayerData::AddGameScoreAt(GameSkill skill, bool success, int scoreLimit, float gameClockNow) {
    auto found = std::ranges::find(_reports, skill, &Report::Skill);
    if (found == _reports.end()) {
        found = _reports.insert(_reports.end(), Report{.Skill = skill});
    }
    Report& report = *found;

    // The clock starts at 0 with every run, so after a restart the stored time may lie ahead of
    // now; only a long pause within one run's clock breaks the streak.
    const bool longPause = gameClockNow - report.LastUpdated > kStreakTimeout;
    const bool turned = success ? report.StepSize < 0 : report.StepSize > 0;
    // A stored streak beyond the bounds steps on as if it were at the bound.
    const int streak = longPause || turned ? 0 : std::clamp(report.StepSize, -kMaxStep, kMaxStep);
    if (success) {
        report.StepSize = std::min(kMaxStep, streak + 1);
        report.Score = std::min(scoreLimit, ClampToInt(1LL * report.Score + report.StepSize));
        report.MaxScore = std::max(report.Score, report.MaxScore);
        report.Correct = ClampToInt(1LL * report.Correct + 1);
    } else {
        report.StepSize = std::max(-kMaxStep, streak - 1);
        report.Score = std::max(0, ClampToInt(1LL * report.Score + report.StepSize));
    }
    report.Attempts = ClampToInt(1LL * report.Attempts + 1);
    report.LastUpdated = gameClockNow;
}

int PlayerData::GetScore(GameSkill skill) const {
    const auto found = std::ranges::find(_reports, skill, &Report::Skill);
    return found == _reports.end() ? 0 : found->Score;
}

void PlayerData::ClearReport(GameSkill skill) {
    std::erase_if(_reports, [skill](const Report& report) { return report.Skill == skill; });
}

void PlayerData::CompleteLevel(const engine::assets::Asset& level) {
    if (!IsLevelCompleted(level)) {
        _levelCompleted.push_back(level.AssetName());
    }
}

bool PlayerData::IsLevelCompleted(const engine::assets::Asset& level) const {
    return std::ranges::find(_levelCompleted, level.AssetName()) != _levelCompleted.end();
}

}  // namespace tovik
