/*
 * Gives the gumball a random colour and starts its roll animation for a score.
 */
#include "src/games/teeter/UITeeterGumball.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/SpriteRenderer.h"

namespace tovik {

void UITeeterGumball::Wire(Parts parts) {
    _image = parts.image;
    _animator = parts.animator;
    CheckWired("UITeeterGumball");
}

std::vector<std::string_view> UITeeterGumball::MissingReferences() const {
    return Unset({{"_image", _image}, {"_animator", _animator}});
}

void UITeeterGumball::Roll(int score) {
    if (!_possibleSprites.empty() && _image != nullptr) {
        // The upper bound is exclusive, so with four colours the index runs from 0 to 3.
        const auto look = static_cast<std::size_t>(
            engine::Random::Shared().Range(0, static_cast<int>(_possibleSprites.size())));
        _image->SetColour(_possibleSprites[look]);
    }
    if (_animator != nullptr) {
        // The score goes in before the trigger, so the roll is chosen by this score and not the
        // previous one.
        _animator->SetInteger("Score", score);
        _animator->SetTrigger("Roll");
    }
}

}  // namespace tovik
