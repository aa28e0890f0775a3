#pragma once

#include <optional>
#include <string>

#include "app/tovik-content/synth/RecipeModel.h"
#include "app/tovik-content/synth/RecipeSynth.h"

namespace tovik::content::synth {

// The samples of a recipe that ParseRecipe accepted; nullopt, with the reason in `error`, when
// the sound would last longer than a minute or take too long to render.
std::optional<RenderedSound> Render(const Recipe& recipe, std::string& error);

}  // namespace tovik::content::synth
