#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/input/PointerGesture.h"

namespace engine::input {

// What the person did, gathered from the platform (or a script) between frames and read by the
// game during the next frame; each frame's gestures, back presses and typed text are gone once
// the frame ends. One exists at a time, reachable through Current() as the engine is.
class InputSystem {
public:
    // How far (pixels) a pressed pointer must move before it is a drag rather than a tap.
    static constexpr float kDefaultDragThreshold = 12.0f;

    explicit InputSystem(Engine& engine, float dragThreshold = kDefaultDragThreshold);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* Current();

    // --- fed by the platform backend or the automation driver
    void PointerDown(PointerButton button, Vec2 position);
    void PointerMoved(Vec2 position);
    void PointerUp(PointerButton button, Vec2 position);
    void BackKeyPressed() { backPressed_ = true; }
    void TextTyped(const std::string& utf8) { typedText_ += utf8; }
    void OrientationChanged(DeviceOrientation orientation) { orientation_ = orientation; }

    // --- read during the frame
    const std::vector<PointerGesture>& Gestures() const { return gestures_; }
    std::optional<Vec2> PointerPosition() const { return pointerPosition_; }
    bool IsPressed(PointerButton button) const;
    // True for one caller only in the frame the back key was pressed: a back press closes
    // one menu, never two.
    bool ConsumeBack();
    const std::string& TypedText() const { return typedText_; }
    DeviceOrientation Orientation() const { return orientation_; }

private:
    struct Press {
        PointerButton button;
        Vec2 start;
        Vec2 last;
        bool dragging = false;
    };

    void EndFrame();

    Engine& engine_;
    float dragThreshold_;
    SubscriptionId frameEnd_;
    std::vector<PointerGesture> gestures_;
    std::optional<Press> press_;
    std::optional<Vec2> pointerPosition_;
    bool backPressed_ = false;
    std::string typedText_;
    DeviceOrientation orientation_ = DeviceOrientation::Unknown;
};

}  // namespace engine::input
