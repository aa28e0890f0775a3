/*
 * Turns a vertical drag into a spin of the top. Awake fixes the two ends of the travel,
 * OnDragBegin notes where the handle was gripped, OnDrag moves it between the ends, and OnDragEnd
 * decides whether it got far enough to raise OnSpin. The spin, its flag and its looping sound then
 * go on until StopSpin is called.
 */
#include "src/games/top/TopHandle.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/WorldText.h"
#include "src/audio/SoundManager.h"

namespace tovik {
namespace {

void Play(SoundName sound) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(sound);
    }
}

// The finger's height in the world; the handle's own height without a camera.
float FingerY(const engine::ui::PointerEvent& event, float fallback) {
    const engine::ui::OrthographicCamera* camera = engine::ui::OrthographicCamera::Main();
    return camera != nullptr ? camera->ScreenToWorld(event.position).y : fallback;
}

}  // namespace

void TopHandle::Wire(const Parts& parts) {
    _letter = parts.letter;
    _animator = parts.animator;
    CheckWired("TopHandle");
}

std::vector<std::string_view> TopHandle::MissingReferences() const {
    return Unset({{"_letter", _letter}, {"_animator", _animator}});
}

void TopHandle::Awake() {
    // The resting place is read once, here, and the drag limits and the spring back rely on it.
    // With a _maxDrag of 1.5, a handle resting at y 2 has its bottom at 0.5.
    _startPosition = GetTransform().Position();
    _endPosition = {_startPosition.x, _startPosition.y - _maxDrag, _startPosition.z};
}

void TopHandle::Setup(const std::string& letter) {
    if (_letter != nullptr) {
        _letter->SetText(letter);
    }
}

void TopHandle::SetReady(bool ready) {
    if (_animator != nullptr) {
        _animator->SetBool("Ready", ready);
    }
}

void TopHandle::StopSpin() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopSound(SoundName::SFX_TOP_SPIN_LOOP);
    }
    if (_animator != nullptr) {
        _animator->SetBool("Spin", false);
    }
}

bool TopHandle::IsSpinning() const {
    // The animator's flag is the only record of the spin, so without an animator this is false
    // even after a full pull.
    return _animator != nullptr && _animator->GetBool("Spin");
}

engine::Vec3 TopHandle::GetLetterPosition() const {
    return _letter != nullptr ? _letter->GetTransform().Position() : GetTransform().Position();
}

void TopHandle::OnDragBegin(const engine::ui::PointerEvent& event) {
    const float y = GetTransform().Position().y;
    // Remembers the grip so the handle doesn't jump to the finger: gripped at 2.3 with the handle
    // at 2, the difference is -0.3, and a finger at 1.8 then asks for 1.5.
    _positionDifference = y - FingerY(event, y);
    Play(SoundName::SFX_TOP_PUSH_HANDLE);
}

void TopHandle::OnDrag(const engine::ui::PointerEvent& event) {
    if (!_isInteractable) {
        return;
    }
    const engine::Vec3 at = GetTransform().Position();
    const float wanted = FingerY(event, at.y) + _positionDifference;
    // A finger at or above the start moves nothing, and one below the bottom is held at the
    // bottom.
    if (wanted < _startPosition.y) {
        MoveTo({at.x, std::max(wanted, _endPosition.y), at.z});
    }
}

void TopHandle::OnDragEnd(const engine::ui::PointerEvent& /*event*/) {
    const engine::Vec3 at = GetTransform().Position();
    // A full pull is clamped to the bottom exactly; the tolerance also accepts a near miss, such
    // as 0.505 for a bottom at 0.5, but not 0.55.
    const float left = std::hypot(at.x - _endPosition.x, at.y - _endPosition.y);
    // Only a handle the child may pull spins the top: a blocked one never left the start.
    if (_isInteractable && left <= kEndTolerance) {
        Play(SoundName::SFX_TOP_SPIN_START);
        Play(SoundName::SFX_TOP_SPIN_LOOP);
        // Spinning before the game hears of it, so that a game that stops it at once does.
        if (_animator != nullptr) {
            _animator->SetBool("Spin", true);
        }
        OnSpin.Raise();
    }
    // Comes after OnSpin, so its listeners still find the handle at the bottom.
    MoveTo(_startPosition);
}

void TopHandle::MoveTo(engine::Vec3 position) {
    GetTransform().SetPosition(position);
    if (auto* body = GetGameObject().GetComponent<engine::physics::Rigidbody2D>()) {
        body->TakeMovedTransform();
    }
}

}  // namespace tovik
