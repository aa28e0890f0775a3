#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "src/profiles/PlayerJson.h"
#include "src/profiles/RecordFile.h"

namespace {

// A refused input leaves the default record as it was; an accepted one must survive being
// written and read again, or the next save would change the child's profile.
template <class Read, class Write>
void CheckReader(Read read, Write write) {
    tovik::PlayerData player;
    if (!read(player).empty()) {
        if (player != tovik::PlayerData()) {
            std::abort();
        }
        return;
    }
    tovik::PlayerData reread;
    if (!write(player, reread).empty() || reread != player) {
        std::abort();
    }
}

}  // namespace

// Each input is tried as a whole profile file and, since a mutated file rarely keeps a length
// prefix that matches its text, also as the JSON text inside one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CheckReader(
        [bytes](tovik::PlayerData& player) { return tovik::DecodeRecordFile(bytes, player); },
        [](const tovik::PlayerData& player, tovik::PlayerData& reread) {
            return tovik::DecodeRecordFile(tovik::EncodeRecordFile(player), reread);
        });
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckReader([text](tovik::PlayerData& player) { return tovik::ApplyJsonText(text, player); },
                [](const tovik::PlayerData& player, tovik::PlayerData& reread) {
                    return tovik::ApplyJsonText(tovik::ToJsonText(player), reread);
                });
    return 0;
}
