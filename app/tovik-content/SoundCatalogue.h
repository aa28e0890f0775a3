#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/enums/Enumerations.h"
#include "src/enums/SoundName.h"

namespace tovik::content {

// What a sound's name alone says about its catalogue entry.
struct CatalogueName {
    SoundName value;
    std::string_view name;   // "VO_GENERIC_SUCCESS"
    std::string_view block;  // "VO_GENERIC": its first two words, the folder of its asset
    SoundType type;          // from MUSIC_, SFX_ or VO_
    bool loop;               // music loops; an effect only when its recipe says so

    // A voice-over has one clip per language; effects and music one for both.
    bool Spoken() const { return type == SoundType::VO; }
};

// Every SoundName but NO_SOUND, in ascending order of value.
const std::vector<CatalogueName>& CatalogueNames();

}  // namespace tovik::content
