#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "src/profiles/nrbf/NrbfString.h"

namespace tovik {

// Both save files are the record's JSON text inside an NRBF string stream. A record type takes
// part by providing ToJsonText(record) and ApplyJsonText(text, record), as PlayerJson.h and
// UsersJson.h do.
template <class Record>
std::vector<std::uint8_t> EncodeRecordFile(const Record& record) {
    return nrbf::EncodeString(ToJsonText(record));
}

// Applies the file's text onto `record`; returns the failure, with `record` untouched, or empty.
template <class Record>
std::string DecodeRecordFile(std::span<const std::uint8_t> bytes, Record& record) {
    const nrbf::DecodeResult decoded = nrbf::DecodeString(bytes);
    if (!decoded.text) {
        return decoded.failure;
    }
    return ApplyJsonText(*decoded.text, record);
}

}  // namespace tovik
