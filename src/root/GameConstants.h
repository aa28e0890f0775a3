#pragma once

#include <string_view>

namespace tovik {

struct GameConstants {
    static constexpr std::string_view MAIN_SCENE = "main";
    // The overlay scene shown between two scenes.
    static constexpr std::string_view LOADING_SCENE = "loading";
};

}  // namespace tovik
