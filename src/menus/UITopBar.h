#pragma once

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Image;
class OpacityGroup;
class PictureLibrary;
class Text;
}  // namespace engine::ui

namespace tovik {

class UISideBar;

// The home screen's top bar: the current child's avatar and name, and the side bar's button.
// Invisible while there is no profile.
class UITopBar : public engine::Component {
public:
    engine::ui::OpacityGroup* _canvas = nullptr;
    engine::ui::Image* _playerAvatar = nullptr;
    engine::ui::Text* _playerName = nullptr;
    engine::ui::Button* _sideBarButton = nullptr;
    UISideBar* _sideBar = nullptr;
    engine::ui::PictureLibrary* _pictures = nullptr;

protected:
    void Start() override;

private:
    void Refresh();
};

// The avatar picture a profile shows: its own, or a friendly face until one is chosen.
std::string AvatarPictureOf(const std::string& avatarPath);

}  // namespace tovik
