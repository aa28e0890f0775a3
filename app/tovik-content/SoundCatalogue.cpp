/*
 * Derives the catalogue from the SoundName enum table: the prefix of a name gives its type, and
 * its first two words give its block.
 */
#include "app/tovik-content/SoundCatalogue.h"

namespace tovik::content {

namespace {

// A name with fewer than two underscores is returned whole. The result is a view into the argument
// and owns no text.
std::string_view Block(std::string_view name) {
    const auto firstGap = name.find('_');
    const auto secondGap = name.find('_', firstGap + 1);
    return name.substr(0, secondGap);
}

SoundType TypeOf(std::string_view name) {
    if (name.starts_with("MUSIC_")) {
        return SoundType::Music;
    }
    return name.starts_with("SFX_") ? SoundType::SFX : SoundType::VO;
}

}  // namespace

const std::vector<CatalogueName>& CatalogueNames() {
    // Built on the first call and shared by later ones.
    static const std::vector<CatalogueName> names = [] {
        std::vector<CatalogueName> all;
        for (const auto& entry : EnumTable<SoundName>()) {
            if (entry.value == SoundName::NO_SOUND) {
                continue;
            }
            const SoundType type = TypeOf(entry.name);
            all.push_back(
                {entry.value, entry.name, Block(entry.name), type, type == SoundType::Music});
        }
        return all;
    }();
    return names;
}

}  // namespace tovik::content
