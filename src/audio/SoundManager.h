#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "src/audio/SoundData.h"
#include "src/enums/SoundName.h"

namespace tovik {

// Plays every sound by its name: one music channel with fades, one voice-over channel that holds
// one prompt at a time, and a pool of effect channels that grows only when all are busy. The
// volumes follow the current profile; each play takes a random variant and a slightly random
// pitch, and is announced so that subtitles can follow.
class SoundManager : public engine::Component, public engine::SingleInstance<SoundManager> {
public:
    float _lowPitchRange = 0.95f;
    float _highPitchRange = 1.05f;
    // For a volume change of 1.0.
    float _fadeTime = 0.5f;
    std::string _audioFolderPath = "Resources/Data/Audio";

    // (entry, clip length in s, delay in s, variant index, hide-on-complete)
    engine::Event<const SoundData&, float, float, int, bool> OnSoundPlayed;
    engine::Event<const SoundData*> OnSoundStopped;

    float MusicVolume() const;
    float SFXVolume() const;

    // The variant started (0 for music); -1 for NO_SOUND or while the app is in the background.
    // A name without catalogue entry plays nothing and also gives -1.
    int PlaySound(SoundName soundName, float delay = 0, bool hideOnComplete = true);
    // Seconds of that variant in the current profile's language (variant 0 past the last one);
    // 0 when there is nothing to measure, a negative index among them.
    float GetClipLength(SoundName soundName, int index = 0) const;
    void StopSound(SoundName soundName);
    // A spoken explanation behind a toggle: on plays it (hidden subtitle on completion), off
    // stops it.
    void PlayOrStop(SoundName soundName, bool play);
    void StopVoiceOver();
    void StopMusic();
    void FadeMusic(float endValue, bool fadeout, std::function<void()> onFadeCompleted = {});
    // Store the switch in the current profile (unsaved) and apply every volume.
    void SetMusicVolume(bool isOn);
    void SetSFXVolume(bool isOn);
    // A story's own voice switch: the voice-over channel is heard as `isOn` says, whatever the
    // profile's sound setting, which stays as it is; none, and it follows the profile again.
    void SetVoiceOverOverride(std::optional<bool> isOn);
    std::optional<bool> VoiceOverOverride() const { return voiceOverOverride_; }
    engine::audio::AudioChannel& GetUnusedAudioSource();
    void Cleanup();

    engine::audio::AudioChannel& MusicSource() { return *musicSource_; }
    engine::audio::AudioChannel& VOSource() { return *voSource_; }
    const std::vector<engine::audio::AudioChannel*>& SFXAudioSources() const {
        return _sfxAudioSources;
    }
    const std::vector<std::shared_ptr<const SoundData>>& SoundsList() const { return _soundsList; }
    const SoundData* CurrentVoiceover() const { return _currentVoiceover.get(); }
    bool IsFadingMusic() const { return _isFadingMusic; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The first catalogue entry of that name; null for NO_SOUND and names without entry.
    std::shared_ptr<const SoundData> Find(SoundName soundName) const;
    int CurrentLanguage() const;
    std::shared_ptr<engine::audio::AudioClip> ClipOf(const SoundData& entry, int variant) const;
    void ApplyVolumes();
    void PlayMusic(const std::shared_ptr<const SoundData>& entry, float delay);
    // Starts a random variant of `entry` on `channel`; the variant index.
    int StartOn(engine::audio::AudioChannel& channel, const SoundData& entry, float delay,
                bool hideOnComplete);
    bool IsOneOf(const engine::audio::AudioChannel& channel, const SoundData& entry) const;
    engine::Routine Fade(float endValue, bool fadeout, std::function<void()> onFadeCompleted);

    // Only when no audio system runs (tools, some tests): everything works, nothing is heard.
    std::unique_ptr<engine::audio::Mixer> silentMixer_;
    engine::audio::Mixer* mixer_ = nullptr;
    std::map<SoundName, std::shared_ptr<const SoundData>> byName_;
    engine::audio::AudioChannel* musicSource_ = nullptr;
    engine::audio::AudioChannel* voSource_ = nullptr;
    std::vector<std::shared_ptr<const SoundData>> _soundsList;
    std::shared_ptr<const SoundData> _currentVoiceover;
    std::vector<engine::audio::AudioChannel*> _sfxAudioSources;
    bool _isFadingMusic = false;
    std::optional<bool> voiceOverOverride_;
};

}  // namespace tovik
