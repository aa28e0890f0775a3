#pragma once

#include <string>
#include <string_view>

#include "src/profiles/UsersData.h"

namespace tovik {

// The inner layer of "users.txt": only the current index. The profiles have files of their own.
std::string ToJsonText(const UsersData& users);

// Like the profile's: the failure, with `users` untouched, or empty once applied.
std::string ApplyJsonText(std::string_view text, UsersData& users);

}  // namespace tovik
