#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Canvas;
class Image;
class PictureLibrary;
class RectTransform;
}  // namespace engine::ui

namespace tovik {

// One leaf that drifts down the screen, swaying from side to side, and switches itself off
// once it is below the bottom edge, ready to be used again. It lives in the units of the
// canvas it is drawn on; while the game is paused it stands still.
class Leaf : public engine::Component {
public:
    float _minSize = 200;
    float _maxSize = 400;
    float _minSpeed = 150;
    float _maxSpeed = 240;
    engine::ui::Image* _leafImage = nullptr;
    std::vector<std::string> _leafVariations;
    engine::ui::PictureLibrary* _pictures = nullptr;
    engine::ui::Canvas* _canvas = nullptr;

    // Just above the top edge, `offset` lower, with a new size, speed and picture.
    void Initialize(float offset);

    float Size() const { return _size; }
    float MovementSpeed() const { return _movementSpeed; }
    bool GoingRight() const { return _goingRight; }
    engine::Vec2 Position() const;

protected:
    void Update() override;

private:
    void UpdateDirection();
    engine::Vec2 Screen() const;
    engine::ui::RectTransform& Rect() const;

    float _movementSpeed = 0;
    float _size = 0;
    bool _goingRight = false;
    float _floatingDelay = 6;
    float _currentFloat = 0;
    engine::Vec2 _floatingDirection;
};

}  // namespace tovik
