#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SingleInstance.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class OpacityGroup;
}

namespace tovik {

// Changes scenes behind a short overlay: the "loading" scene goes on top of the scene being
// left, the overlay fades in, the old scene goes, the new one comes, and the overlay fades out.
// It lives with the objects that survive scene loads, since the new scene replaces every other.
class LoadingManager : public engine::Component, public engine::SingleInstance<LoadingManager> {
public:
    // The overlay's controller; its bool "Show" fades the overlay in (true) and out.
    engine::anim::Animator* _loadingAnimator = nullptr;
    // Stops taps while a change runs, so that nothing on the scene being left starts another.
    engine::ui::OpacityGroup* _overlayGroup = nullptr;

    // The only way scenes are changed: opens `sceneName` in place of `currentSceneName`. Once a
    // change is asked for, every further request is dropped until it has ended, so that quick
    // taps on one button, or on two, never open a scene twice.
    static void LoadWithLoadingScene(std::string sceneName, std::string currentSceneName);
    // Does nothing unless the active scene has finished loading, or while a change runs.
    void LoadScene(std::string sceneName, std::string currentSceneName);

protected:
    void Awake() override;

private:
    engine::Routine Load(std::string sceneName, std::string currentSceneName);
    void ShowOverlay(bool show);
    bool IsChanging() const { return opening_.IsRunning() || loading_.IsRunning(); }

    // The two halves of the change under way, if any.
    engine::RoutineHandle opening_;
    engine::RoutineHandle loading_;
};

}  // namespace tovik
