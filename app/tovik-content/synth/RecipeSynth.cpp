/*
 * Chains parser and renderer: a recipe is rendered only once it has parsed, and `error`, cleared
 * first, carries the reason from whichever stage failed.
 */
#include "app/tovik-content/synth/RecipeSynth.h"

#include "app/tovik-content/synth/RecipeParser.h"
#include "app/tovik-content/synth/RecipeRenderer.h"

namespace tovik::content {

std::optional<RenderedSound> RenderRecipe(const nlohmann::json& recipe, std::string& error) {
    error.clear();
    const auto parsed = synth::ParseRecipe(recipe, error);
    if (!parsed) {
        return std::nullopt;
    }
    return synth::Render(*parsed, error);
}

}  // namespace tovik::content
