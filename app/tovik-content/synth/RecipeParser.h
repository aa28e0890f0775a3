#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tovik-content/synth/RecipeModel.h"

namespace tovik::content::synth {

// The recipe, read and checked field by field against the format in RecipeSynth.h; nullopt with
// "field: what is wrong" in `error` at the first fault ("layers[1].wave: unknown wave \"sqare\"").
std::optional<Recipe> ParseRecipe(const nlohmann::json& json, std::string& error);

}  // namespace tovik::content::synth
