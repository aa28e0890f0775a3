/*
 * Carries out a scene change in two routines. The first runs on MainManager, adds the loading
 * scene and, a frame later, hands over to LoadScene on the LoadingManager instance. The second,
 * Load, fades the overlay in, swaps the scenes and starts the fade out. The handles of both
 * routines decide whether a new request is accepted.
 */
#include "src/root/LoadingManager.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/OpacityGroup.h"
#include "src/root/GameConstants.h"
#include "src/root/MainManager.h"

namespace tovik {
namespace {

// The overlay's fade takes about this long each way. Counted on the unscaled clock, so that a
// scene left while its game clock stood still (a pause menu) still changes.
constexpr float kOverlayFadeSeconds = 0.5f;

// The first half runs on the main manager, which outlives the scene being left.
engine::Routine OpenLoadingSceneThenLoad(std::string sceneName, std::string currentSceneName) {
    engine::Engine::Current().Scenes().LoadAsync(GameConstants::LOADING_SCENE,
                                                 engine::LoadMode::Additive);
    co_await engine::NextFrame();
    // The instance is looked up only now, since it may not have existed when the change was
    // requested.
    if (LoadingManager* loading = LoadingManager::Instance()) {
        loading->LoadScene(std::move(sceneName), std::move(currentSceneName));
    }
}

}  // namespace

void LoadingManager::Awake() {
    ClaimInstance();
}

void LoadingManager::LoadWithLoadingScene(std::string sceneName, std::string currentSceneName) {
    MainManager* main = MainManager::Instance();
    if (main == nullptr) {
        return;
    }
    LoadingManager* loading = Instance();
    if (loading != nullptr && loading->IsChanging()) {
        return;
    }
    const engine::RoutineHandle opening = main->StartRoutine(
        OpenLoadingSceneThenLoad(std::move(sceneName), std::move(currentSceneName)));
    // Until LoadScene starts the second routine, loading_ is not running. Keeping this handle
    // makes IsChanging true during that gap as well, so a second tap is dropped.
    if (loading != nullptr) {
        loading->opening_ = opening;
    }
}

void LoadingManager::LoadScene(std::string sceneName, std::string currentSceneName) {
    const engine::Scene* active = GetEngine().Scenes().ActiveScene();
    if (active == nullptr || !active->IsLoaded() || loading_.IsRunning()) {
        return;
    }
    loading_ = StartRoutine(Load(std::move(sceneName), std::move(currentSceneName)));
}

engine::Routine LoadingManager::Load(std::string sceneName, std::string currentSceneName) {
    engine::SceneManager& scenes = GetEngine().Scenes();
    ShowOverlay(true);
    // The old scene is unloaded only after the fade has had its time, so it does not vanish in
    // view. With the equal wait further down, a change takes at least 1 second.
    co_await engine::WaitUnscaledSeconds(kOverlayFadeSeconds);
    co_await scenes.UnloadAsync(currentSceneName);
    co_await engine::NextFrame();
    // Releasing between unload and load frees what only the old scene used before the new scene's
    // assets come in.
    co_await scenes.ReleaseUnreferencedAssets();
    co_await engine::NextFrame();
    co_await scenes.LoadAsync(sceneName, engine::LoadMode::Single);
    co_await engine::NextFrame();
    co_await scenes.ReleaseUnreferencedAssets();
    co_await engine::WaitUnscaledSeconds(kOverlayFadeSeconds);
    // The routine ends as the fade out begins, so input and new requests are accepted while the
    // overlay is still fading.
    ShowOverlay(false);
}

void LoadingManager::ShowOverlay(bool show) {
    if (_loadingAnimator != nullptr) {
        _loadingAnimator->SetBool("Show", show);
    }
    if (_overlayGroup != nullptr) {
        _overlayGroup->SetBlocksInput(show);
    }
}

}  // namespace tovik
