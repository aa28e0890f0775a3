/*
 * Plays music, voice-over and effects by catalogue name on the channels of a mixer. Start loads
 * the catalogue into a map; PlaySound looks the name up, picks the channel by the entry's type and
 * hands over to StartOn, which draws a variant and raises OnSoundPlayed. Music and voice-over have
 * one channel each, created in Awake, while effects use a pool that grows on demand. Volumes
 * follow the current profile, and music changes run through a fade that spans several frames.
 */
#include "src/audio/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/core/GameHelper.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {
namespace {

// Where the app's resource folders lie, as content paths name them.
constexpr const char* kApplicationDataPath = "Assets";
// The fade stops this near its end and then sets the exact value.
constexpr float kFadeCloseEnough = 0.01f;
constexpr float kMusicOnVolume = 0.5f;

// Without a save manager each call makes a new default profile, so callers can use the result
// without a null check, but a change made to it does not last.
std::shared_ptr<PlayerData> CurrentProfile() {
    SaveGameManager* saves = SaveGameManager::Instance();
    return saves != nullptr ? saves->CurrentPlayer() : std::make_shared<PlayerData>();
}

}  // namespace

void SoundManager::Awake() {
    if (!ClaimInstance()) {
        return;
    }
    if (engine::audio::AudioSystem* audio = engine::audio::AudioSystem::Current()) {
        mixer_ = &audio->GetMixer();
    } else {
        // Without an audio system a mixer of our own stands in, so the rest of the class need not
        // ask whether there is one.
        silentMixer_ = std::make_unique<engine::audio::Mixer>();
        mixer_ = silentMixer_.get();
    }
    musicSource_ = &mixer_->CreateChannel();
    voSource_ = &mixer_->CreateChannel();
}

void SoundManager::Start() {
    SaveGameManager* saves = SaveGameManager::Instance();
    // The save may be loaded before or after this point: the first case is handled here, the
    // second by the subscription below.
    if (saves != nullptr && saves->IsLoaded()) {
        ApplyVolumes();
    }
    if (saves != nullptr) {
        saves->OnDataLoaded.Subscribe(*this, [this] { ApplyVolumes(); });
    }
    _soundsList = GameHelper::GetAssetList<SoundData>(std::string(kApplicationDataPath) + "/" +
                                                      _audioFolderPath);
    for (const auto& entry : _soundsList) {
        if (entry->Name() != SoundName::NO_SOUND) {
            // emplace keeps the first entry when two share a name. NO_SOUND stays out, so Find
            // returns null for it.
            byName_.emplace(entry->Name(), entry);
        }
    }
}

void SoundManager::OnDestroy() {
    if (mixer_ == nullptr) {
        return;  // a duplicate that never took its place
    }
    // The mixer outlives the manager only while its audio system (or our own) still runs.
    if (silentMixer_ || engine::audio::AudioSystem::Current() != nullptr) {
        Cleanup();
        mixer_->DestroyChannel(*musicSource_);
        mixer_->DestroyChannel(*voSource_);
    }
}

float SoundManager::MusicVolume() const {
    return CurrentProfile()->MusicOn() ? kMusicOnVolume : 0;
}

float SoundManager::SFXVolume() const {
    return CurrentProfile()->AudioOn() ? 1.0f : 0;
}

std::shared_ptr<const SoundData> SoundManager::Find(SoundName soundName) const {
    const auto it = byName_.find(soundName);
    return it == byName_.end() ? nullptr : it->second;
}

int SoundManager::CurrentLanguage() const {
    return CurrentProfile()->Language();
}

// `variant` must be a valid index into the clips of the current language; it is not checked here.
// A missing length is passed on as 0. PlayMusic and IsOneOf compare the result with a channel's
// clip, so they recognise a sound when the same clip object comes back.
std::shared_ptr<engine::audio::AudioClip> SoundManager::ClipOf(const SoundData& entry,
                                                               int variant) const {
    const int language = CurrentLanguage();
    const auto& clips = entry.GetClips(language);
    const auto& lengths = entry.GetClipLengths(language);
    const auto index = static_cast<std::size_t>(variant);
    const double knownLength = index < lengths.size() ? lengths[index] : 0.0;
    std::filesystem::path file = clips[index];
    if (const auto* database = engine::assets::AssetDatabase::Current()) {
        file = database->ResolveFile(clips[index]).value_or(file);
    }
    if (auto* audio = engine::audio::AudioSystem::Current()) {
        return audio->Clips().Get(file, knownLength);
    }
    return engine::audio::AudioClip::FromFile(file, knownLength);
}

void SoundManager::ApplyVolumes() {
    musicSource_->SetVolume(MusicVolume());
    // An override decides the voice-over volume alone, 1 or 0; without one it follows the effects
    // setting.
    voSource_->SetVolume(voiceOverOverride_ ? (*voiceOverOverride_ ? 1.0f : 0.0f) : SFXVolume());
    for (auto* channel : _sfxAudioSources) {
        channel->SetVolume(SFXVolume());
    }
}

// Returns the variant started, or -1 when nothing is played: unknown name, no focus or no clips.
// Music gives 0 at once, since its start may wait for a fade. The caller's hideOnComplete counts
// just for voice-over; the other types pass true.
int SoundManager::PlaySound(SoundName soundName, float delay, bool hideOnComplete) {
    const std::shared_ptr<const SoundData> entry = Find(soundName);
    if (entry == nullptr || !GetEngine().HasFocus()) {
        return -1;
    }
    if (entry->GetClips(CurrentLanguage()).empty()) {
        engine::Log("No clip for " + std::string(EnumName(soundName)));
        return -1;
    }
    switch (entry->Type()) {
        case SoundType::Music:
            PlayMusic(entry, delay);
            return 0;
        case SoundType::VO: {
            const int variant = StartOn(*voSource_, *entry, delay, hideOnComplete);
            _currentVoiceover = entry;
            return variant;
        }
        case SoundType::SFX:
            return StartOn(GetUnusedAudioSource(), *entry, delay, true);
    }
    return -1;
}

void SoundManager::PlayMusic(const std::shared_ptr<const SoundData>& entry, float delay) {
    if (musicSource_->Clip() != ClipOf(*entry, 0)) {
        // The old track fades to silence before the callback swaps the clip and fades back in.
        // Capturing `entry` by value keeps it alive over those frames. With music off both fades
        // end at 0, and the track still changes, unheard.
        FadeMusic(0, true, [this, entry, delay] {
            musicSource_->Stop();
            StartOn(*musicSource_, *entry, delay, true);
            FadeMusic(MusicVolume(), false);
        });
        return;
    }
    // The right clip may be on the channel but stopped, for example after StopMusic; it then
    // restarts from silence.
    if (!musicSource_->IsPlaying()) {
        musicSource_->SetVolume(0);
        musicSource_->Play();
    }
    FadeMusic(MusicVolume(), false);
}

// The entry needs at least one clip in the current language, which PlaySound has checked. Pitch,
// loop and clip are set before playing, because a pooled channel still has those of its last
// sound.
int SoundManager::StartOn(engine::audio::AudioChannel& channel, const SoundData& entry, float delay,
                          bool hideOnComplete) {
    engine::Random& random = engine::Random::Shared();
    const float pitch = random.Range(_lowPitchRange, _highPitchRange);
    const int count = static_cast<int>(entry.GetClips(CurrentLanguage()).size());
    const int variant = random.Range(0, count);
    channel.SetPitch(pitch);
    channel.SetLoop(entry.Loop());
    channel.SetClip(ClipOf(entry, variant));
    if (delay <= 0) {
        channel.Play();
    } else {
        channel.PlayDelayed(delay);
    }
    OnSoundPlayed.Raise(entry, GetClipLength(entry.Name(), variant), delay, variant,
                        hideOnComplete);
    return variant;
}

float SoundManager::GetClipLength(SoundName soundName, int index) const {
    const std::shared_ptr<const SoundData> entry = Find(soundName);
    if (entry == nullptr) {
        return 0;
    }
    const int language = CurrentLanguage();
    const auto count = static_cast<int>(entry->GetClips(language).size());
    if (count == 0) {
        return 0;
    }
    // A negative index names no variant: what PlaySound gives when it played nothing.
    if (index < 0) {
        return 0;
    }
    // An index beyond the clips falls back to the first variant: with three clips, 5 counts as 0.
    const int variant = index < count ? index : 0;
    const auto& lengths = entry->GetClipLengths(language);
    if (static_cast<std::size_t>(variant) < lengths.size()) {
        return lengths[static_cast<std::size_t>(variant)];
    }
    // A catalogue without the length: measure the clip itself, which decodes it once.
    const auto clip = ClipOf(*entry, variant);
    clip->Samples();
    return static_cast<float>(clip->Length());
}

// Compares with every variant, because the one started was drawn at random. A channel without a
// clip matches nothing.
bool SoundManager::IsOneOf(const engine::audio::AudioChannel& channel,
                           const SoundData& entry) const {
    const auto count = static_cast<int>(entry.GetClips(CurrentLanguage()).size());
    for (int variant = 0; variant < count; ++variant) {
        if (channel.Clip() != nullptr && channel.Clip() == ClipOf(entry, variant)) {
            return true;
        }
    }
    return false;
}

// Looks at voice-over and effects, not at the music channel, and stops at most one effect channel.
// OnSoundStopped is not raised here, unlike in StopVoiceOver.
void SoundManager::StopSound(SoundName soundName) {
    const std::shared_ptr<const SoundData> entry = Find(soundName);
    if (entry == nullptr) {
        return;
    }
    if (IsOneOf(*voSource_, *entry)) {
        voSource_->Stop();
        voSource_->SetClip(nullptr);
    }
    const auto effect =
        std::find_if(_sfxAudioSources.begin(), _sfxAudioSources.end(),
                     [&](const auto* channel) { return IsOneOf(*channel, *entry); });
    if (effect != _sfxAudioSources.end()) {
        (*effect)->Stop();
    }
}

void SoundManager::PlayOrStop(SoundName soundName, bool play) {
    if (play) {
        PlaySound(soundName, 0, true);
    } else {
        StopSound(soundName);
    }
}

void SoundManager::StopVoiceOver() {
    voSource_->Stop();
    // Raised even if nothing was playing, and the entry may be null, so subscribers must allow for
    // that.
    OnSoundStopped.Raise(_currentVoiceover.get());
}

void SoundManager::StopMusic() {
    musicSource_->Stop();
}

void SoundManager::FadeMusic(float endValue, bool fadeout, std::function<void()> onFadeCompleted) {
    _isFadingMusic = false;  // a running fade ends at its next step
    StartRoutine(Fade(endValue, fadeout, std::move(onFadeCompleted)));
}

engine::Routine SoundManager::Fade(float endValue, bool fadeout,
                                   std::function<void()> onFadeCompleted) {
    // Waiting a frame before raising the flag lets a running fade see that FadeMusic cleared it.
    // Raised at once, the flag would keep both fades running against each other.
    co_await engine::NextFrame();
    _isFadingMusic = true;
    const float direction = fadeout ? -1.0f : 1.0f;
    while (std::abs(musicSource_->Volume() - endValue) > kFadeCloseEnough && _isFadingMusic) {
        // _fadeTime is the time for a change of 1, so going from 0.5 to silence takes half of it.
        float volume =
            musicSource_->Volume() + direction * (GetEngine().Clock().DeltaTime() / _fadeTime);
        // A long frame could step past the end, after which the distance would grow and the loop
        // would not finish. Limiting the volume prevents that; fades out are expected to end at 0.
        volume = fadeout ? std::max(volume, 0.0f) : std::min(volume, endValue);
        musicSource_->SetVolume(volume);
        co_await engine::NextFrame();
    }
    // A fade that was cut short also comes here: it jumps to its end value and runs its callback,
    // so a pending change of track is not lost.
    musicSource_->SetVolume(endValue);
    _isFadingMusic = false;
    if (onFadeCompleted) {
        onFadeCompleted();
    }
}

void SoundManager::SetMusicVolume(bool isOn) {
    CurrentProfile()->SetMusicOn(isOn);
    ApplyVolumes();
}

void SoundManager::SetSFXVolume(bool isOn) {
    CurrentProfile()->SetAudioOn(isOn);
    ApplyVolumes();
}

// An empty value hands the voice-over back to the profile's setting.
void SoundManager::SetVoiceOverOverride(std::optional<bool> isOn) {
    voiceOverOverride_ = isOn;
    ApplyVolumes();
}

engine::audio::AudioChannel& SoundManager::GetUnusedAudioSource() {
    for (auto* channel : _sfxAudioSources) {
        if (!channel->IsPlaying()) {
            return *channel;
        }
    }
    engine::audio::AudioChannel& added = mixer_->CreateChannel();
    // ApplyVolumes reaches just the channels already in the pool, so a new one takes its volume
    // here.
    added.SetVolume(SFXVolume());
    _sfxAudioSources.push_back(&added);
    return added;
}

void SoundManager::Cleanup() {
    // The list is emptied before the channels are destroyed, so it holds no pointers to dead ones.
    for (auto* channel : std::exchange(_sfxAudioSources, {})) {
        channel->Stop();
        mixer_->DestroyChannel(*channel);
    }
}

}  // namespace tovik
