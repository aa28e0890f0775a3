#pragma once

#include "engine/core/Scene.h"

namespace tovik {

// Something calm to look at while the scene being left goes and the next one comes.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace tovik
