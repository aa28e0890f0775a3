/*
 * Flies a letter to a given place and, once it is made selectable, answers a tap with its sound.
 * Place only stores the target; Update moves the letter a step per frame and raises OnPlaced on
 * landing. Button and collider are switched together in SetInteractable and stay off after Awake
 * and Setup until a caller opens them.
 */
#include "src/games/top/LetterSound.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/WorldText.h"
#include "src/audio/SoundManager.h"

namespace tovik {

void LetterSound::Wire(const Parts& parts) {
    _letter = parts.letter;
    _selectButton = parts.selectButton;
    _collider = parts.collider;
    CheckWired("LetterSound");
}

std::vector<std::string_view> LetterSound::MissingReferences() const {
    return Unset(
        {{"_letter", _letter}, {"_selectButton", _selectButton}, {"_collider", _collider}});
}

void LetterSound::Awake() {
    if (_selectButton != nullptr) {
        _selectButton->OnClick.Subscribe(*this, [this] { HandleSelected(); });
    }
    SetInteractable(false);
}

void LetterSound::Setup(SoundName sound, const std::string& letter) {
    _letterSound = sound;
    if (_letter != nullptr) {
        _letter->SetText(letter);
    }
    SetInteractable(false);
}

const std::string& LetterSound::Letter() const {
    // Static, so the returned reference stays valid after the call when there is no text to read.
    static const std::string kNone;
    return _letter != nullptr ? _letter->GetText() : kNone;
}

void LetterSound::Place(engine::Vec3 target) {
    // Keeps the letter's own z, so the flight changes only x and y and the landing test can leave
    // depth out.
    _targetPosition = {target.x, target.y, GetTransform().Position().z};
    _isPlacing = true;
}

void LetterSound::SetInteractable(bool interactable) {
    if (_selectButton != nullptr) {
        _selectButton->SetInteractable(interactable);
    }
    if (_collider != nullptr) {
        _collider->SetEnabled(interactable);
    }
}

bool LetterSound::IsInteractable() const {
    return _selectButton != nullptr && _selectButton->Interactable();
}

void LetterSound::Update() {
    if (!_isPlacing) {
        return;
    }
    const engine::Vec3 at = GetTransform().Position();
    // Capped at 1 so that a long frame can't overshoot: at speed 4 a 0.02 s frame covers 0.08 of
    // the distance left, while a 0.5 s frame would give 2 and is cut to 1.
    const float share = std::min(GetEngine().Clock().DeltaTime() * _speed, 1.0f);
    const engine::Vec3 next = at + (_targetPosition - at) * share;
    const engine::Vec3 left = _targetPosition - next;
    // Steps shrink with the distance left, so the last bit is closed by a jump.
    if (std::hypot(left.x, left.y) < kLandingDistance) {
        MoveTo(_targetPosition);
        // Cleared before the event, so a listener that calls Place again keeps its new flight.
        _isPlacing = false;
        OnPlaced.Raise();
        return;
    }
    MoveTo(next);
}

void LetterSound::MoveTo(engine::Vec3 position) {
    GetTransform().SetPosition(position);
    if (auto* body = GetGameObject().GetComponent<engine::physics::Rigidbody2D>()) {
        body->TakeMovedTransform();
    }
}

void LetterSound::HandleSelected() {
    SetInteractable(false);
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(_letterSound);
    }
    OnSelected.Raise();
}

}  // namespace tovik
