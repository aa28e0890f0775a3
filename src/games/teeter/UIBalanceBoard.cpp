/*
 * Passes the balance's score to the scale's animator and remembers it for the next call.
 */
#include "src/games/teeter/UIBalanceBoard.h"

#include "engine/anim/Animator.h"

namespace tovik {

void UIBalanceBoard::Wire(Parts parts) {
    _animator = parts.animator;
    CheckWired("UIBalanceBoard");
}

std::vector<std::string_view> UIBalanceBoard::MissingReferences() const {
    return Unset({{"_animator", _animator}});
}

void UIBalanceBoard::SetScore(int score, bool firstScore) {
    if (_animator != nullptr) {
        // The bump is skipped only for an opening score after a negative one; the initial -1
        // counts as negative too.
        if (!firstScore || _previousScore >= 0) {
            _animator->SetTrigger("Place");
        }
        _animator->SetInteger("Score", score);
    }
    _previousScore = score;
}

}  // namespace tovik
