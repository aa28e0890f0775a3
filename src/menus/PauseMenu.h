#pragma once

#include "src/menus/BaseMenu.h"

namespace tovik {

// Freezes the game while it is open (the game clock's time scale is 0; its own animations run
// on the unscaled clock), resumes it when closed, and leads home.
class PauseMenu : public BaseMenu {
public:
    engine::ui::Button* _homeButton = nullptr;

    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;
    void AddEventListeners() override;

private:
    void HandleHome();
};

}  // namespace tovik
