/*
 * Tells whether a window could be seen and, when it could not, writes the reason, the state of the
 * display variables and two ways to run without a screen.
 */
#include "app/tovik/WindowDisplay.h"

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/DisplayCheck.h"

namespace tovik {
namespace {

std::string DisplayVariables() {
    std::string set;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset. With only DISPLAY=:0 the text becomes:
        // DISPLAY=":0" cannot be used.
        if (value != nullptr && *value != '\0') {
            set += std::string(set.empty() ? "" : ", ") + name + "=\"" + value + "\"";
        }
    }
    return set.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : set + " cannot be used";
}

}  // namespace

bool CanShowWindow(std::ostream& err) {
    const std::string why = engine::sdl::WhyNoDisplay();
    if (why.empty()) {
        return true;
    }
    err << "no display to show the window on: " << why << " (" << DisplayVariables() << ")\n"
        << "run it in a desktop session to see it; without one, tovik --screenshot FILE saves a "
           "picture and tovik --headless runs it unseen\n";
    return false;
}

}  // namespace tovik
