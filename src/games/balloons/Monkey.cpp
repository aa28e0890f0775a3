/*
 * Keeps the physics-driven monkey on a vertical track and plays its poses. Awake records where it
 * starts, and Update pulls it back to that side and depth each frame, within the height and tilt
 * limits. The Handle methods only set animator parameters.
 */
#include "src/games/balloons/Monkey.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace tovik {

void Monkey::Wire(const Parts& parts) {
    _body = parts.body;
    _animator = parts.animator;
    CheckWired("Monkey");
}

std::vector<std::string_view> Monkey::MissingReferences() const {
    return Unset({{"_body", _body}, {"_animator", _animator}});
}
namespace {

// The cap on the monkey's height, in screen heights above where it starts.
constexpr float kMaxHeightInScreens = 2.25f;

}  // namespace

void Monkey::Awake() {
    const engine::Vec3 start = GetTransform().Position();
    _startingSide = start.x;
    _defaultHeight = start.y;
    _depth = start.z;
    // With the default _screenHeightInWorld of 0.2 the monkey may rise 2.25 * 0.2 = 0.45 above its
    // start.
    _maxHeight = _defaultHeight + kMaxHeightInScreens * _screenHeightInWorld;
}

void Monkey::Update() {
    engine::Transform& transform = GetTransform();
    const engine::Vec3 position = transform.Position();
    transform.SetPosition(
        {_startingSide,
         std::clamp(position.y, _defaultHeight, std::max(_defaultHeight, _maxHeight)), _depth});
    float tilt = transform.Rotation();
    // Brings a leftward lean reported as a large angle below zero before clamping: 355 becomes -5
    // and ends at kMinTilt, where without this it would jump to kMaxTilt.
    while (tilt > 180) {
        tilt -= 360;
    }
    transform.SetRotation(std::clamp(tilt, kMinTilt, kMaxTilt));
}

void Monkey::HandleStart() {
    if (_animator != nullptr) {
        _animator->SetBool("Finish", false);
    }
}

void Monkey::HandleSuccess() {
    if (_animator != nullptr) {
        // The pose is chosen before the trigger fires, so the animation starts with the new index.
        _animator->SetInteger("Index", engine::Random::Shared().Range(0, kSuccessPoses));
        _animator->SetTrigger("Success");
    }
}

void Monkey::HandleFinish() {
    if (_animator != nullptr) {
        _animator->SetBool("Finish", true);
    }
}

}  // namespace tovik
