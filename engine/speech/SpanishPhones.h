#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::speech {

// The en-us model's phones for a Spanish pronunciation written in espeak-ng's IPA ("ˈola" gives
// "OW L AA"): each Spanish sound becomes the closest English phone, as measured on synthesized
// Spanish. Stress marks and spaces are dropped. Nullopt for a symbol outside the table.
std::optional<std::string> EnUsPhonesOfSpanishIpa(std::string_view ipa);

}  // namespace engine::speech
