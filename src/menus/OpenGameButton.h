#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
}

namespace tovik {

class GameData;

// A button bound to one game: a click opens the game's scene in place of the main scene.
class OpenGameButton : public engine::Component {
public:
    engine::ui::Button* _openGameButton = nullptr;
    std::shared_ptr<const GameData> _gameData;

protected:
    void Awake() override;

private:
    void HandleClick() const;
};

}  // namespace tovik
