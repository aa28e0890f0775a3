#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tovik-content/MonoClip.h"
#include "app/tovik-content/voice/SpeechVoice.h"

namespace tovik::content {

using RecipeRenderer =
    std::function<std::optional<MonoClip>(const nlohmann::json& recipe, std::string& error)>;

// What makes the clips that are not recorded. The content build uses the app's voices and the
// recipe synthesizer; tests hand in their own. All of them are called from several threads at
// once.
struct Synthesizers {
    SpeechVoice& english;
    SpeechVoice& spanish;
    RecipeRenderer renderRecipe;
};

// The recipe synthesizer of app/tovik-content/synth.
RecipeRenderer SynthRecipeRenderer();

}  // namespace tovik::content
