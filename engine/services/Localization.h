#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/services/CurrentService.h"
#include "engine/services/TermTable.h"

namespace engine::services {

// The interface texts in the language the person chose. A text missing in that language is
// shown in English, and one missing in English too shows its key: a visible text never goes
// blank. One exists at a time, reachable through Current().
class Localization : public CurrentService<Localization> {
public:
    static constexpr std::string_view kFallbackLanguage = "English";

    // Every known language's table from `folder` ("English" from en.json, "Spanish" from
    // es.json). Null, with `error` naming the file at fault, when one is missing or malformed.
    static std::unique_ptr<Localization> Load(const std::filesystem::path& folder,
                                              std::string& error);

    // Tables already read, by language name; those are then the languages there are.
    explicit Localization(std::map<std::string, TermTable, std::less<>> tablesByLanguage);

    // False, and nothing changes, for a language without a table.
    bool SetCurrentLanguage(std::string_view languageName);
    const std::string& CurrentLanguage() const { return currentLanguage_; }

    std::string Get(std::string_view key) const;
    // That language's own text for `key`, without fallbacks; nullopt when it has none.
    std::optional<std::string> TextIn(std::string_view key, std::string_view languageName) const;
    // Whether that language has its own text for `key`, not counting the fallbacks.
    bool Has(std::string_view key, std::string_view languageName) const;

    // Raised once the current language is a different one.
    Event<> OnLanguageChanged;

private:
    const std::string* Find(std::string_view key, std::string_view languageName) const;

    std::map<std::string, TermTable, std::less<>> tables_;
    std::string currentLanguage_{kFallbackLanguage};
};

}  // namespace engine::services
