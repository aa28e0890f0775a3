#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/core/Wiring.h"

namespace engine::ui {
class Button;
class Image;
class PictureLibrary;
}  // namespace engine::ui

namespace tovik {

// The bar of every game scene: the child's avatar and the pause button. The back key opens the
// pause menu too, unless it is open already.
class UIGame : public engine::Component, public Wired {
public:
    struct Parts {
        engine::ui::Image* playerAvatar;
        engine::ui::Button* pauseButton;
        engine::ui::PictureLibrary* pictures;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::Image* _playerAvatar = nullptr;
    engine::ui::Button* _pauseButton = nullptr;
    engine::ui::PictureLibrary* _pictures = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowAvatar();
    static void Pause();

    engine::SubscriptionId dataLoaded_ = 0;
};

}  // namespace tovik
