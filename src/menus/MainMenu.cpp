/*
 * Rebuilds the home screen's tiles at each showing. Show lets the base class open the screen,
 * empties the menu stack, replaces the tiles and then starts a routine that scrolls the list to
 * its top one frame later. `_games` remembers the tiles of the latest showing, so that the next
 * one can destroy them.
 */
#include "src/menus/MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "src/content/DataManager.h"
#include "src/menus/UIGameSelect.h"
#include "src/menustack/MenuManager.h"

namespace tovik {

void MainMenu::Show(std::function<void()> onComplete) {
    BaseMenu::Show(std::move(onComplete));
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->ClearStack();
    }
    MakeTiles();
    StartRoutine(ScrollToTopNextFrame());
}

void MainMenu::MakeTiles() {
    for (UIGameSelect* tile : _games) {
        Destroy(tile->GetGameObject());
    }
    _games.clear();
    const DataManager* data = DataManager::Instance();
    // Checked only after the old tiles are gone, so without a catalogue, template or root the list
    // ends up empty, not stale.
    if (data == nullptr || !_gameTileTemplate || _gamesRoot == nullptr) {
        return;
    }
    for (const auto& game : data->GetGames()) {
        auto* tile = _gameTileTemplate->Instantiate(*_gamesRoot).GetComponent<UIGameSelect>();
        if (tile != nullptr) {
            tile->SetGameData(game, false, 0);
            _games.push_back(tile);
        }
    }
}

engine::Routine MainMenu::ScrollToTopNextFrame() {
    // The layout places the new tiles during this frame.
    co_await engine::NextFrame();
    if (_scrollView != nullptr) {
        _scrollView->SetNormalisedPosition({0, 1});
    }
}

}  // namespace tovik
