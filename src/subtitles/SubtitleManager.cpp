/*
 * Turns the sound manager's played and stopped events into timed text on screen. A played
 * voice-over that passes the filter first clears the old subtitle, then starts the Display
 * routine, which waits, shows and perhaps hides. SetShownText is the one place that writes
 * shownText_, the text widget and the band, which keeps the three in step.
 */
#include "src/subtitles/SubtitleManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/Localization.h"
#include "src/audio/SoundManager.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {
namespace {

// Without a save manager or a current profile the answer is no, so no subtitle is shown.
bool ProfileWantsText() {
    const SaveGameManager* saves = SaveGameManager::Instance();
    const std::shared_ptr<PlayerData> profile = saves != nullptr ? saves->CurrentPlayer() : nullptr;
    return profile != nullptr && profile->TextOn();
}

std::string Translation(const std::string& key) {
    const auto* localization = engine::services::Localization::Current();
    return localization != nullptr ? localization->Get(key) : key;
}

}  // namespace

void SubtitleManager::Awake() {
    SoundManager* sounds = SoundManager::Instance();
    if (sounds == nullptr) {
        return;
    }
    sounds->OnSoundPlayed.Subscribe(this, &SubtitleManager::OnSoundPlayed);
    sounds->OnSoundStopped.Subscribe(this, &SubtitleManager::OnSoundStopped);
    listenedSounds_ = sounds;
}

void SubtitleManager::Start() {
    // No empty band before the first subtitle, unless a prompt said before this already shows.
    if (shownText_.empty()) {
        SetShownText({});
    }
}

void SubtitleManager::OnDestroy() {
    if (SoundManager* sounds = listenedSounds_.Get()) {
        sounds->OnSoundPlayed.Unsubscribe(this, &SubtitleManager::OnSoundPlayed);
        sounds->OnSoundStopped.Unsubscribe(this, &SubtitleManager::OnSoundStopped);
    }
}

void SubtitleManager::OnSoundPlayed(const SoundData& entry, float clipLength, float delay,
                                    int variant, bool hideOnComplete) {
    // A sound turned away here leaves both the running subtitle and _currentSound as they were.
    if (entry.Type() != SoundType::VO || !ProfileWantsText() || !entry.HaveSubtitle()) {
        return;
    }
    StopSubtitle();
    // Only the address is kept, so the entry must live as long as CurrentSound may be read.
    _currentSound = &entry;
    display_ =
        StartRoutine(Display(entry.GetSubtitleKey(variant), delay, clipLength, hideOnComplete));
}

void SubtitleManager::OnSoundStopped(const SoundData* entry) {
    // _currentSound stays set after the text is hidden, so a late stop of that entry just clears
    // an empty text again.
    if (entry == _currentSound) {
        StopSubtitle();
    }
}

void SubtitleManager::StopSubtitle() {
    // The routine goes first: one still in its delay would otherwise bring its text up later, and
    // one past it could blank the next subtitle.
    StopRoutine(display_);
    SetShownText({});
}

// The key is taken by value because the routine outlives the call that starts it.
engine::Routine SubtitleManager::Display(std::string key, float delay, float clipLength,
                                         bool hideOnComplete) {
    // Even a zero wait would leave the previous frame's text up for one frame.
    if (delay > 0) {
        co_await engine::WaitSeconds(delay);
    }
    std::string text = Translation(key);
    engine::Log("Subtitle: " + text);
    SetShownText(std::move(text));
    // Counted from the moment the text appears: a 0.5 s delay and a 1 s clip hide it 1.5 s after
    // the event.
    co_await engine::WaitSeconds(clipLength);
    if (hideOnComplete) {
        SetShownText({});
    }
}

void SubtitleManager::SetShownText(std::string text) {
    shownText_ = std::move(text);
    if (_subtitleText != nullptr) {
        // Translations are not authored as mark-up; a "<" in one stays a character.
        _subtitleText->SetPlainText(shownText_);
    }
    if (_band != nullptr) {
        _band->SetActive(!shownText_.empty());
    }
}

}  // namespace tovik
