/*
 * Shows one number as either a die face or a numeral, and tints it by whether it can be dragged.
 * Setting a balance settles the type first, then switches the base, numeral and die objects to
 * match.
 */
#include "src/games/teeter/UIBalanceNumber.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/WorldText.h"

namespace tovik {

void UIBalanceNumber::Wire(Parts parts) {
    _dieBase = parts.dieBase;
    _shape = parts.shape;
    _numberText = parts.numberText;
    _die = parts.die;
    _pips = std::move(parts.pips);
    CheckWired("UIBalanceNumber");
}

std::vector<std::string_view> UIBalanceNumber::MissingReferences() const {
    return Unset({{"_dieBase", _dieBase},
                  {"_shape", _shape},
                  {"_numberText", _numberText},
                  {"_die", _die},
                  {"_pips", _pips.size() == kPips ? this : nullptr}});
}

void UIBalanceNumber::SetBalance(int number, BalanceType type) {
    if (type == BalanceType::Random) {
        type =
            engine::Random::Shared().Range(0, 2) == 0 ? BalanceType::Quantity : BalanceType::Shape;
    }
    // The settled type is stored, so Type() does not return Random after this call. It may still
    // be Quantity while a numeral shows, as for a 7.
    number_ = number;
    type_ = type;
    const bool shown = number > 0;
    if (_dieBase != nullptr) {
        _dieBase->GetGameObject().SetActive(shown);
    }
    // This test also guards the table lookup below: with six rows, a 7 becomes a numeral and never
    // indexes past the end.
    const bool numeral = type == BalanceType::Shape || number > static_cast<int>(kPipTable.size());
    if (shown) {
        if (!numeral) {
            // Row number - 1 holds the face, so a 4 reads row 3 and lights pips 1 to 4.
            const auto& lit = kPipTable[static_cast<std::size_t>(number - 1)];
            for (std::size_t pip = 0; pip < _pips.size() && pip < kPips; ++pip) {
                _pips[pip]->GetGameObject().SetActive(lit[pip]);
            }
        }
        if (_numberText != nullptr) {
            _numberText->SetText(std::to_string(number));
        }
    }
    // At most one of the two faces is active, and neither is for 0.
    if (_shape != nullptr) {
        _shape->SetActive(shown && numeral);
    }
    if (_die != nullptr) {
        _die->SetActive(shown && !numeral);
    }
}

void UIBalanceNumber::SetDraggable(bool isDraggable) {
    _isDraggable = isDraggable;
    if (_dieBase != nullptr) {
        _dieBase->SetColour(isDraggable ? kDraggableTint : kHeldTint);
    }
}

}  // namespace tovik
