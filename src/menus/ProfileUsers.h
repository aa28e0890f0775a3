#pragma once

#include "src/profiles/PlayerData.h"

namespace tovik {

// Whether the device's users list holds any profile; false while no profile manager runs.
bool HasAnyProfile();
// Whether the users list holds that very record; true while no profile manager runs, since
// nothing can then have removed it.
bool IsListedProfile(const PlayerData& player);

}  // namespace tovik
