#pragma once

#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentProblem.h"

namespace tovik {

// Loads every asset below the database's root and returns every fault found, each with its file
// and field: unreadable files and fields, broken references, unknown enumeration values,
// duplicate asset names, and games, stages or levels whose content cannot serve the game.
std::vector<engine::assets::ContentProblem> CheckContent(engine::assets::AssetDatabase& database);

}  // namespace tovik
