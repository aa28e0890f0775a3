#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "src/audio/SoundData.h"

namespace tovik {

class SoundManager;

// Shows, while it is heard, the localized text of each voice-over the sound manager announces,
// for profiles that asked for text. One subtitle at a time: a new voice-over replaces the text
// at once, and stopping the voice-over (StopVoiceOver) takes its text away.
class SubtitleManager : public engine::Component {
public:
    // Set by the scene builder.
    engine::ui::Text* _subtitleText = nullptr;
    // Optional; active exactly while a subtitle is shown, so that an empty band neither draws
    // nor catches taps. It must not be this manager's own object, whose routine it would end.
    engine::GameObject* _band = nullptr;

    // The entry whose subtitle was shown last; null before the first.
    const SoundData* CurrentSound() const { return _currentSound; }
    // Empty while no subtitle is shown.
    const std::string& ShownText() const { return shownText_; }

protected:
    // Listens from the moment it exists: a scene's first prompt may be said before this starts.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSoundPlayed(const SoundData& entry, float clipLength, float delay, int variant,
                       bool hideOnComplete);
    void OnSoundStopped(const SoundData* entry);
    void StopSubtitle();
    engine::Routine Display(std::string key, float delay, float clipLength, bool hideOnComplete);
    void SetShownText(std::string text);

    const SoundData* _currentSound = nullptr;
    std::string shownText_;
    engine::RoutineHandle display_;
    engine::Weak<SoundManager> listenedSounds_;
};

}  // namespace tovik
