/*
 * Declares a draggable coin tied to the "Slot" area. Its owner shows it, allows or blocks
 * dragging, and listens for the end of a drag.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "src/core/Wiring.h"
#include "src/games/teeter/DraggablePiece.h"

namespace engine::ui {
class SpriteRenderer;
}

namespace tovik {

// The coin the child drags into the machine's slot to have the balance checked.
class UITeeterCoin : public DraggablePiece, public Wired {
public:
    static constexpr engine::Colour kDraggableTint{1, 1, 1, 1};
    static constexpr engine::Colour kHeldTint{0.6f, 0.6f, 0.6f, 1};

    UITeeterCoin() : DraggablePiece("Slot", true) {}

    struct Parts {
        engine::ui::SpriteRenderer* image;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::SpriteRenderer* _image = nullptr;

    bool IsOnSlot() const { return InArea(); }
    engine::Event<> OnEndDrag;

    void SetDraggable(bool isDraggable);
    void Show(bool isShown) { SetShown(isShown); }

protected:
    // The event carries no arguments and is raised without checking where the coin lies, so a
    // listener that cares about the slot has to ask IsOnSlot().
    void Released() override { OnEndDrag.Raise(); }
};

}  // namespace tovik
