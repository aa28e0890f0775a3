#pragma once

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "src/automation/Target.h"
#include "src/shell/AppFrames.h"

namespace tovik {

class SoundManager;

// The running app as the automation driver sees it: taps go in through the input system and
// the real hit testing; scenes, menus, sounds and analytics events are read off the running app.
class AppTarget final : public automation::Target, public engine::Lifetime {
public:
    explicit AppTarget(AppFrames& app);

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
    std::vector<std::string> VisibleObjects() const override;
    const std::vector<automation::PlayedSound>& Sounds() const override { return sounds_; }
    const std::vector<automation::SentEvent>& Events() const override { return events_; }
    std::string TypeText(const std::string& text) override;
    std::string SaveScreenshot(const std::filesystem::path& file) override {
        return app_.SaveScreenshot(file);
    }

private:
    // Each scene has its own sound manager; the newest one is followed.
    void FollowSoundManager();

    AppFrames& app_;
    engine::Weak<SoundManager> followedSounds_;
    std::vector<automation::PlayedSound> sounds_;
    std::vector<automation::SentEvent> events_;
};

}  // namespace tovik
