#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SampleBuffer.h"
#include "engine/core/Lifetime.h"
#include "src/automation/Target.h"
#include "src/shell/AppFrames.h"

namespace engine {
class GameObject;
}
namespace engine::audio {
class AudioClip;
}

namespace tovik {

class SoundData;
class SoundManager;

// The running app as the automation driver sees it: taps go in through the input system and
// the real hit testing; scenes, menus, texts, sounds and analytics events are read off the
// running app, saved profiles off the device.
class AppTarget final : public automation::Target, public engine::Lifetime {
public:
    // Ends the running app and starts it again on the same data folder: the new app, already
    // launched, or null with the reason in `why`.
    using Relaunch = std::function<AppFrames*(std::string& why)>;
    // Speaks a text in a language ("English", "Spanish"), or gives nullopt with `why` set.
    using TextVoice = std::function<std::optional<engine::audio::SampleBuffer>(
        const std::string& text, const std::string& language, std::string& why)>;

    // Without `relaunch`, scripts cannot restart the app.
    explicit AppTarget(AppFrames& app, Relaunch relaunch = {});

    std::optional<engine::Vec2> ScreenPointOf(std::string_view path, std::string& why) override;
    bool IsActive(std::string_view path) const override;
    void PointerDown(engine::Vec2 at) override;
    void PointerMoved(engine::Vec2 at) override;
    void PointerUp(engine::Vec2 at) override;
    void PressBack() override;
    void StepFrame() override;
    double GameTime() const override;
    double UnscaledTime() const override;
    std::string ActiveScene() const override;
    std::string CurrentMenu() const override;
    std::vector<std::string> MenuStack() const override;
    std::vector<automation::VisibleObject> VisibleObjects() const override;
    const std::vector<automation::PlayedSound>& Sounds() const override { return sounds_; }
    const std::vector<automation::SentEvent>& Events() const override { return events_; }
    std::string TypeText(const std::string& text) override;
    std::string SaveScreenshot(const std::filesystem::path& file) override {
        return app_->SaveScreenshot(file);
    }

    std::optional<std::string> TextOf(std::string_view path, std::string& why) const override;
    std::optional<std::string> ChildShowing(std::string_view parent, std::string_view text,
                                            std::string& why) const override;
    std::optional<std::string> TypedFieldText(std::string& why) const override;
    std::optional<std::string> CurrentChildName(std::string& why) const override;
    std::optional<std::string> ShownLanguage(std::string& why) const override;
    std::optional<automation::MusicState> Music(std::string& why) const override;
    std::optional<std::string> Subtitle(std::string& why) const override;
    std::optional<std::string> SavedProfileField(std::string_view name, std::string_view field,
                                                 std::string& why) const override;
    std::string Restart() override;
    std::string SeedRandom(std::uint32_t seed) override;
    std::string FixToday(std::chrono::year_month_day today) override;

    // Without one, scripts cannot say texts.
    void SetTextVoice(TextVoice voice) { textVoice_ = std::move(voice); }
    std::string Say(const automation::Utterance& utterance) override;
    std::string ScriptRecognizer(const automation::RecognizerScript& script) override;
    std::string ScriptPermission(const automation::PermissionScript& script) override;
    const std::vector<automation::RecognizerReport>& RecognizerReports() const override {
        return recognizerReports_;
    }
    std::optional<automation::SpeechState> Speech(std::string& why) const override;

private:
    // Follows the analytics and the scenes of the app now running.
    void Attach();
    // Each scene has its own sound manager; the newest one is followed.
    void FollowSoundManager();
    void Heard(SoundManager& sounds, const SoundData& entry, int variant);
    // Follows what the app's speech recognizer reports.
    void FollowRecognizer();
    void Reported(automation::RecognizerReport::Kind kind, std::string text);
    // The sound of `utterance`, or nullopt with `why` set.
    std::optional<engine::audio::SampleBuffer> SoundOf(const automation::Utterance& utterance,
                                                       std::string& why) const;
    // The clip of the sound called `name` in `language` (the child's when empty).
    std::optional<engine::audio::SampleBuffer> ClipSound(const std::string& name,
                                                         const std::string& language,
                                                         std::string& why) const;
    // The object at `path` as a person could read it, or null with `why` set.
    const engine::GameObject* Shown(std::string_view path, std::string& why) const;

    AppFrames* app_;
    Relaunch relaunch_;
    engine::Weak<SoundManager> followedSounds_;
    std::vector<automation::PlayedSound> sounds_;
    std::vector<automation::SentEvent> events_;
    std::vector<automation::RecognizerReport> recognizerReports_;
    TextVoice textVoice_;
    // The music announced last and the clip it was started with, which names the track for
    // as long as the music channel holds that clip.
    std::string musicTrack_;
    std::weak_ptr<engine::audio::AudioClip> musicClip_;
};

}  // namespace tovik
