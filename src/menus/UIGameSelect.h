#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Image;
class PictureLibrary;
}  // namespace engine::ui

namespace tovik {

class GameData;
namespace ui {
class LocalizedText;
}

// A game's tile on the home screen: its picture and name, how far the child has come against
// the child's age, a button to play and one to hear about the game.
class UIGameSelect : public engine::Component {
public:
    engine::ui::Image* _gameIcon = nullptr;
    ui::LocalizedText* _gameName = nullptr;
    ui::LocalizedText* _measurementText = nullptr;
    engine::ui::Button* _startGameButton = nullptr;
    engine::ui::Button* _infoGameButton = nullptr;
    engine::GameObject* _featuredGameBackground = nullptr;
    // Where the game's preview picture comes from.
    engine::ui::PictureLibrary* _pictures = nullptr;

    void SetGameData(std::shared_ptr<const GameData> gameData, bool featured, int priority);
    int priority() const { return _priority; }
    const std::shared_ptr<const GameData>& GetGameData() const { return _gameData; }

protected:
    void Awake() override;

private:
    void ShowMeasurement();
    void HandleStart() const;
    void HandleInfo() const;

    std::shared_ptr<const GameData> _gameData;
    int _priority = 0;
};

}  // namespace tovik
