#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Button.h"
#include "src/enums/Enumerations.h"

namespace tovik {

class AnimatedOpacityGroup;

// A screen of the app other than the game play: a panel that animates in and out, shown one at
// a time by the scene's MenuManager.
//
// Visibility. The menu's root object stays active all the time, so that the menu, its animator
// and the routines of its parts run whether it is shown or not (a subclass prepares its panel
// in SetData, before the show). What hides it is an AnimatedOpacityGroup on the root, added in
// Awake when the scene did not add one:
//   - hidden (from the start, and once a hide has finished): the controller's opacity track holds
//     it at 0, so nothing under it draws, and it does not block input, so taps fall through to
//     whatever lies behind;
//   - hiding: it still stops taps, so none reaches what is behind a fading panel, but acts on
//     none;
//   - showing and shown: it takes taps.
// The root therefore carries no graphic of its own (the animator fades the first animated visual
// of the root); the backdrop and the rest of the panel are its children.
//
// Back. The back button's click and, in the frames the menu is the manager's current one, the
// device's back key run HandleBack. A subclass that overrides Start, Update or OnDestroy calls
// the base's.
class BaseMenu : public engine::Component {
public:
    // A show or hide whose animation has not ended by then, on the unscaled clock, is taken as
    // done: a controller that never reaches its state must not freeze the menus.
    static constexpr float kAnimationTimeout = 2.0f;

    // Set by the scene builder.
    engine::ui::Button* _backButton = nullptr;
    engine::anim::Animator* _animator = nullptr;
    MenuType _menuType = MenuType::Main;

    MenuType GetMenuType() const { return _menuType; }

    // Raised by the base HandleBack.
    engine::Event<> OnBack;

    // Play the controller into "BaseLayer.ShowMenu" / "BaseLayer.HideMenu" until it has played
    // once, then call `onComplete` (may be empty). A menu without animator completes at once.
    virtual void Show(std::function<void()> onComplete);
    virtual void Hide(std::function<void()> onComplete);
    // The next show lands at its end at once, with its completion, instead of playing.
    void ShowNextAtOnce() { showNextAtOnce_ = true; }
    // Receives the menu's data before it is shown; a menu expecting a kind of data takes it only
    // if it is of that kind. The base has no use for data.
    virtual void SetData(std::shared_ptr<const engine::assets::Asset>) {}
    virtual void AddEventListeners();
    virtual void RemoveEventListeners();
    // The menu's back action; the base raises OnBack.
    virtual void HandleBack() { OnBack.Raise(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    AnimatedOpacityGroup& Group();
    void Animate(bool show, std::function<void()> onComplete);
    engine::Routine AwaitAnimation(std::uint32_t stateHash, const char* animation,
                                   std::function<void()> onComplete);

    AnimatedOpacityGroup* group_ = nullptr;
    bool showNextAtOnce_ = false;
    // The button listened to, which may be replaced or destroyed before the menu is.
    engine::Weak<engine::ui::Button> listenedBackButton_;
};

}  // namespace tovik
