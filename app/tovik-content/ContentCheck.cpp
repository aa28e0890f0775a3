/*
 * Counts the plan's slots per block and language and prints them as a table with a total. It
 * compares the plan with the files in the output folder and changes neither. A slot falls under at
 * most one of the two shortages: without a source, or with a source but no file yet.
 */
#include "app/tovik-content/ContentCheck.h"

#include <algorithm>
#include <iomanip>
#include <string>
#include <vector>

namespace tovik::content {

namespace {

struct BlockCount {
    std::string_view block;
    ClipLanguage language;
    int entries = 0;
    int withoutClip = 0;
    int notBuilt = 0;
};

// Finds the row or appends an empty one, so rows appear in the order in which the plan first names
// them. The reference holds only until the next call, since appending may move the rows.
BlockCount& Row(std::vector<BlockCount>& rows, std::string_view block, ClipLanguage language) {
    const auto found = std::ranges::find_if(rows, [&](const BlockCount& row) {
        return row.block == block && row.language == language;
    });
    if (found != rows.end()) {
        return *found;
    }
    return rows.emplace_back(BlockCount{block, language});
}

}  // namespace

void ReportMissingClips(const ContentPlan& plan, const std::filesystem::path& out,
                        std::ostream& report) {
    std::vector<BlockCount> rows;
    for (const PlannedSound& sound : plan.sounds) {
        for (const ClipSlot& slot : sound.slots) {
            BlockCount& row = Row(rows, sound.name.block, slot.language);
            ++row.entries;
            if (!slot.source) {
                ++row.withoutClip;
            } else if (!std::filesystem::is_regular_file(out / slot.path)) {
                ++row.notBuilt;
            }
        }
    }
    // setw applies to the next item only and is repeated, while left stays on. The heading
    // "without clip" with its two spaces fills the 14 columns used below.
    report << std::left << std::setw(18) << "block" << std::setw(7) << "lang"
           << "without clip  not built\n";
    BlockCount total;
    for (const BlockCount& row : rows) {
        // Joined into one string, such as "3 of 12", so that the width covers the whole of it.
        const std::string share =
            std::to_string(row.withoutClip) + " of " + std::to_string(row.entries);
        report << std::setw(18) << row.block << std::setw(7) << LanguageName(row.language)
               << std::setw(14) << share << row.notBuilt << '\n';
        total.entries += row.entries;
        total.withoutClip += row.withoutClip;
        total.notBuilt += row.notBuilt;
    }
    report << total.withoutClip << " of " << total.entries << " clips missing, " << total.notBuilt
           << " not built yet\n";
    for (const std::string& problem : plan.problems) {
        report << "a build would stop here: " << problem << '\n';
    }
}

}  // namespace tovik::content
