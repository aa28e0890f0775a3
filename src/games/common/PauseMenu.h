#pragma once

#include <string_view>
#include <vector>

#include "src/core/Wiring.h"
#include "src/menustack/BaseMenu.h"

namespace tovik {

// Freezes the game while it is open (the game clock's time scale is 0; its own animations run
// on the unscaled clock), resumes it when closed, and leads home.
class PauseMenu : public BaseMenu, public Wired {
public:
    struct Parts {
        engine::ui::Button* backButton;
        engine::ui::Button* homeButton;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::Button* _homeButton = nullptr;

    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;
    void AddEventListeners() override;

private:
    void HandleHome();
};

}  // namespace tovik
