/*
 * Wraps the recipe synthesizer as a RecipeRenderer that returns a MonoClip.
 */
#include "app/tovik-content/Synthesizers.h"

#include "app/tovik-content/synth/RecipeSynth.h"

namespace tovik::content {

RecipeRenderer SynthRecipeRenderer() {
    // Captures nothing, so calls from several threads share no state through the lambda.
    return [](const nlohmann::json& recipe, std::string& error) -> std::optional<MonoClip> {
        auto sound = RenderRecipe(recipe, error);
        if (!sound) {
            return std::nullopt;
        }
        return MonoClip{std::move(sound->samples), sound->sampleRate};
    };
}

}  // namespace tovik::content
