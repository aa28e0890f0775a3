/*
 * Turns raw pointer calls into a list of gestures for the game to read during a frame. press_
 * links the calls: PointerDown opens it, PointerMoved may turn it into a drag, and PointerUp
 * closes it as a tap or a drag end. The engine's frame-end event clears the gestures, typed text
 * and back press, while an open press lasts across frames.
 */
#include "engine/input/InputSystem.h"

#include <cmath>
#include <stdexcept>

namespace engine::input {
namespace {
InputSystem* current = nullptr;

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

InputSystem::InputSystem(Engine& engine, float dragThreshold)
    : engine_(engine), dragThreshold_(dragThreshold) {
    // Thrown before current or the subscription is touched, so the existing system stays in place.
    if (current != nullptr) {
        throw std::logic_error("only one input system may exist at a time");
    }
    current = this;
    frameEnd_ = engine_.OnFrameEnd.Subscribe([this](float) { EndFrame(); });
}

InputSystem::~InputSystem() {
    engine_.OnFrameEnd.Unsubscribe(frameEnd_);
    current = nullptr;
}

InputSystem* InputSystem::Current() {
    return current;
}

void InputSystem::PointerDown(PointerButton button, Vec2 position) {
    pointerPosition_ = position;
    gestures_.push_back({PointerGesture::Kind::Press, button, position, {}});
    // One pointer: a second button while one is held joins the press already under way.
    if (!press_) {
        press_ = Press{button, position, position};
    }
}

void InputSystem::PointerMoved(Vec2 position) {
    pointerPosition_ = position;
    if (!press_) {
        return;
    }
    if (!press_->dragging && Distance(position, press_->start) >= dragThreshold_) {
        press_->dragging = true;
        gestures_.push_back({PointerGesture::Kind::DragBegin, press_->button, press_->start, {}});
    }
    // With threshold 10, moves from (0, 0) to (4, 0) and (12, 0) give DragBegin at (0, 0), then
    // Drag with delta (8, 0), counted from the last position. A repeated position adds nothing.
    if (press_->dragging && !(position == press_->last)) {
        gestures_.push_back(
            {PointerGesture::Kind::Drag, press_->button, position, position - press_->last});
    }
    press_->last = position;
}

void InputSystem::PointerUp(PointerButton button, Vec2 position) {
    // Handled as a move first, so a release far from the start still becomes a drag and its last
    // delta comes before Release.
    PointerMoved(position);
    gestures_.push_back({PointerGesture::Kind::Release, button, position, {}});
    // Another button's release is recorded but leaves the open press alone.
    if (!press_ || press_->button != button) {
        return;
    }
    const auto ending =
        press_->dragging ? PointerGesture::Kind::DragEnd : PointerGesture::Kind::Tap;
    gestures_.push_back({ending, button, position, {}});
    press_.reset();
}

bool InputSystem::IsPressed(PointerButton button) const {
    return press_ && press_->button == button;
}

bool InputSystem::ConsumeBack() {
    return std::exchange(backPressed_, false);
}

void InputSystem::EndFrame() {
    gestures_.clear();
    backPressed_ = false;
    typedText_.clear();
}

}  // namespace engine::input
