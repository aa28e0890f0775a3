#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tovik {

// `profiles list` and `profiles show ID`, with `--data-dir DIR` anywhere: a look at the saved
// profiles that only reads, so it is safe on a child's real data. `arguments` are the ones after
// "profiles". Without --data-dir the folder is the app's own. Returns the exit status: 0 done,
// 1 no data folder there or no profile with that id, 2 the arguments are wrong.
int RunProfilesCommand(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err);

extern const char* const kProfilesUsage;

}  // namespace tovik
