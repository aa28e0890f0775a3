#pragma once

#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "src/menustack/BaseMenu.h"

namespace engine::ui {
class ScrollView;
}

namespace tovik {

class UIGameSelect;

// The home screen: one tile per game of the catalogue, made afresh at every showing so each
// shows how far the child has come. Back leads nowhere from it, and every visit starts with an
// empty stack, so the stack never grows across visits.
class MainMenu : public BaseMenu {
public:
    // Builds one tile; its root carries a UIGameSelect.
    std::optional<engine::Template> _gameTileTemplate;
    engine::GameObject* _gamesRoot = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;

    void Show(std::function<void()> onComplete) override;
    void HandleBack() override {}

    const std::vector<UIGameSelect*>& Games() const { return _games; }

private:
    void MakeTiles();
    engine::Routine ScrollToTopNextFrame();

    std::vector<UIGameSelect*> _games;
};

}  // namespace tovik
