/*
 * Turns a request to show or hide a menu into an animator run followed by a completion call. Show
 * and Hide set the input flags of the root's opacity group, then hand over to Animate, which
 * either completes at once or sets the controller's "Show" parameter and starts a routine that
 * polls the animator frame by frame. Clicks on the back button and presses of the back key both
 * end in HandleBack.
 */
#include "src/menustack/BaseMenu.h"

#include <string>
#include <utility>

#include "engine/anim/StateHash.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "src/menustack/AnimatedOpacityGroup.h"
#include "src/menustack/MenuManager.h"

namespace tovik {
namespace {
constexpr std::uint32_t kShowMenuState = engine::anim::StateHash("BaseLayer.ShowMenu");
constexpr std::uint32_t kHideMenuState = engine::anim::StateHash("BaseLayer.HideMenu");
}  // namespace

void BaseMenu::Awake() {
    AnimatedOpacityGroup& group = Group();
    group.SetOpacity(0);
    group.SetInteractable(false);
    group.SetBlocksInput(false);
}

AnimatedOpacityGroup& BaseMenu::Group() {
    // Looked up on first use rather than in Awake: a menu may be shown before its object has
    // ever been active.
    if (group_ == nullptr) {
        group_ = GetGameObject().GetComponent<AnimatedOpacityGroup>();
    }
    if (group_ == nullptr) {
        group_ = &GetGameObject().AddComponent<AnimatedOpacityGroup>();
    }
    return *group_;
}

void BaseMenu::Start() {
    AddEventListeners();
}

void BaseMenu::Update() {
    const MenuManager* manager = MenuManager::Instance();
    // The press is consumed only after this test, so a menu that is not current leaves it for
    // whoever else asks for it.
    if (manager == nullptr || manager->CurrentMenu() != this) {
        return;
    }
    engine::input::InputSystem* input = engine::input::InputSystem::Current();
    if (input != nullptr && input->ConsumeBack()) {
        HandleBack();
    }
}

void BaseMenu::OnDestroy() {
    RemoveEventListeners();
}

void BaseMenu::AddEventListeners() {
    if (_backButton == nullptr) {
        return;
    }
    _backButton->OnClick.Subscribe(this, &BaseMenu::HandleBack);
    listenedBackButton_ = _backButton;
}

void BaseMenu::RemoveEventListeners() {
    if (engine::ui::Button* button = listenedBackButton_.Get()) {
        button->OnClick.Unsubscribe(this, &BaseMenu::HandleBack);
    }
    listenedBackButton_ = {};
}

void BaseMenu::Show(std::function<void()> onComplete) {
    Group().SetInteractable(true);
    Group().SetBlocksInput(true);
    Animate(true, std::move(onComplete));
}

void BaseMenu::Hide(std::function<void()> onComplete) {
    Group().SetInteractable(false);
    // Blocking ends in the completion, and before the caller's step runs, because that step may
    // present the next menu straight away.
    Animate(false, [this, onComplete = std::move(onComplete)] {
        Group().SetBlocksInput(false);
        if (onComplete) {
            onComplete();
        }
    });
}

void BaseMenu::Animate(bool show, std::function<void()> onComplete) {
    // Where nothing can play (no animator, or an object that runs no routines), done at once is
    // better than never: the manager waits for the completion.
    if (_animator == nullptr || !GetGameObject().ActiveInHierarchy() || IsBeingDestroyed()) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    _animator->SetBool("Show", show);
    // The exchange clears the request as it reads it, so it serves one show; a hide leaves it set,
    // since `show` is tested first.
    if (show && std::exchange(showNextAtOnce_, false)) {
        _animator->PlayToEndAtOnce();
    }
    StartRoutine(show ? AwaitAnimation(kShowMenuState, "show", std::move(onComplete))
                      : AwaitAnimation(kHideMenuState, "hide", std::move(onComplete)));
}

engine::Routine BaseMenu::AwaitAnimation(std::uint32_t stateHash, const char* animation,
                                         std::function<void()> onComplete) {
    const engine::GameClock& clock = GetEngine().Clock();
    const double deadline = clock.UnscaledTime() + kAnimationTimeout;
    // Once the state has been entered, its time is what counts, as the controller reports it.
    bool entered = false;
    while (true) {
        // The time is not read until the wanted state has been seen. A menu that was hidden
        // earlier still sits in its hide state with a time of 1 or more, which would otherwise end
        // the next show before it began.
        entered = entered || _animator->CurrentStateHash() == stateHash;
        if (entered && _animator->NormalisedTime() >= 1) {
            break;
        }
        // Tested after the state, so an animation that ends in the very frame of the deadline
        // counts as played and logs nothing.
        if (clock.UnscaledTime() >= deadline) {
            engine::Log("Menu " + GetGameObject().Path() + ": the " + animation +
                        " animation did not end in time; going on without it");
            break;
        }
        co_await engine::NextFrame();
    }
    if (onComplete) {
        onComplete();
    }
}

}  // namespace tovik
