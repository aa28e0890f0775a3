#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "src/core/Wiring.h"
#include "src/enums/Enumerations.h"
#include "src/games/teeter/DraggablePiece.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class SpriteRenderer;
class WorldText;
}  // namespace engine::ui

namespace tovik {

// One number of the balance: a die with pips or a numeral on a card. The question places, the
// answer choices and the answer side's total are all one; only choices are dragged.
class UIBalanceNumber : public DraggablePiece, public Wired {
public:
    UIBalanceNumber() : DraggablePiece("Board", false) {}

    static constexpr std::size_t kPips = 7;
    // The pips lit for each die value; pip 0 is the one lit alone for a 1.
    static constexpr std::array<std::array<bool, kPips>, 6> kPipTable = {{
        {true, false, false, false, false, false, false},
        {false, true, true, false, false, false, false},
        {true, true, true, false, false, false, false},
        {false, true, true, true, true, false, false},
        {true, true, true, true, true, false, false},
        {false, true, true, true, true, true, true},
    }};
    static constexpr engine::Colour kDraggableTint{1, 1, 1, 1};
    static constexpr engine::Colour kHeldTint{0.72f, 0.74f, 0.78f, 1};

    struct Parts {
        engine::ui::SpriteRenderer* dieBase;
        engine::GameObject* shape;
        engine::ui::WorldText* numberText;
        engine::GameObject* die;
        std::vector<engine::ui::SpriteRenderer*> pips;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::SpriteRenderer* _dieBase = nullptr;
    engine::GameObject* _shape = nullptr;
    engine::ui::WorldText* _numberText = nullptr;
    engine::GameObject* _die = nullptr;
    std::vector<engine::ui::SpriteRenderer*> _pips;

    int Number() const { return number_; }
    BalanceType Type() const { return type_; }
    bool IsOnBoard() const { return InArea(); }

    engine::Event<UIBalanceNumber&> OnEndDrag;

    // A Random type is resolved here, to a die or a numeral with equal chance. Above six the
    // piece shows a numeral whatever its type; 0 shows nothing.
    void SetBalance(int number, BalanceType type);
    void Show(bool isShown) { SetShown(isShown); }
    void SetDraggable(bool isDraggable);

protected:
    void Released() override { OnEndDrag.Raise(*this); }

private:
    int number_ = 0;
    BalanceType type_ = BalanceType::Quantity;
};

}  // namespace tovik
