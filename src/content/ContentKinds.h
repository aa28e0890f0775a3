#pragma once

#include "engine/assets/AssetKinds.h"

namespace tovik {

// Every kind of record the content tree may hold, by the class name its files give as "kind".
const engine::assets::AssetKinds& ContentKinds();

}  // namespace tovik
