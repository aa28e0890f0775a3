#pragma once

#include "engine/assets/AssetKinds.h"
#include "src/audio/SoundData.h"

namespace tovik::testing {

// The one kind of record the sound manager reads, as the content tree names it.
inline const engine::assets::AssetKinds& SoundKinds() {
    static const engine::assets::AssetKinds kinds = [] {
        engine::assets::AssetKinds sound;
        sound.Register<SoundData>("SoundData");
        return sound;
    }();
    return kinds;
}

}  // namespace tovik::testing
