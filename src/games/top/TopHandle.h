#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"
#include "src/core/Wiring.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class WorldText;
}

namespace tovik {

// The handle on top of the spinning top. The child pulls it straight down; let go at the
// bottom, it sets the top spinning. Wherever it is let go it springs back up.
class TopHandle : public engine::Component, public engine::ui::DragHandler, public Wired {
public:
    // How close to the bottom counts as pulled all the way.
    static constexpr float kEndTolerance = 0.01f;

    struct Parts {
        engine::ui::WorldText* letter;
        engine::anim::Animator* animator;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::WorldText* _letter = nullptr;
    engine::anim::Animator* _animator = nullptr;
    // World units the handle goes down.
    float _maxDrag = 1.5f;

    engine::Event<> OnSpin;

    void Setup(const std::string& letter);
    // Blocked until the game lets the child pull.
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    bool IsInteractable() const { return _isInteractable; }
    void SetReady(bool ready);
    void StopSpin();
    bool IsSpinning() const;
    engine::Vec3 GetLetterPosition() const;
    engine::Vec3 StartPosition() const { return _startPosition; }
    engine::Vec3 EndPosition() const { return _endPosition; }

    void OnDragBegin(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnDragEnd(const engine::ui::PointerEvent& event) override;

protected:
    void Awake() override;

private:
    void MoveTo(engine::Vec3 position);

    engine::Vec3 _startPosition;
    engine::Vec3 _endPosition;
    float _positionDifference = 0;
    bool _isInteractable = false;
};

}  // namespace tovik
