#pragma once

#include "engine/core/Component.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
class OpacityGroup;
}  // namespace engine::ui

namespace tovik {

// The parents' side bar of the home screen. It opens and closes with the top bar's button or
// the back key on the home screen, and closes whenever a menu is shown.
class UISideBar : public engine::Component {
public:
    engine::anim::Animator* _sideBarAnimator = nullptr;
    engine::ui::Button* _editProfileButton = nullptr;
    // Takes taps only while the bar is open.
    engine::ui::OpacityGroup* _group = nullptr;

    void Toggle();
    bool IsOpen() const { return open_; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetOpen(bool open);
    void HandleEditProfile() const;

    bool open_ = false;
};

}  // namespace tovik
