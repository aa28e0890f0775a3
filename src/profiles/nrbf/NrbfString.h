#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A stream in the published [MS-NRBF] binary serialization format whose only object is one
// string: the outer layer of every profile file.
//
// Decoding accepts exactly the streams EncodeString writes, so decoding and re-encoding give
// back the same bytes. That is as strict as the format allows for what both writers of these
// files emit:
// - the header must say root id 1, header id -1 and version 1.0, and the string's object id
//   must be that root id;
// - the length prefix must be in its shortest form and at most 2147483647;
// - the text must be well-formed UTF-8;
// - nothing may follow the message end record.
namespace tovik::nrbf {

// Profile texts are a few kilobytes; a larger file is damaged and must not cost a huge
// allocation.
inline constexpr std::size_t kMaxStreamBytes = 16 * 1024 * 1024;

struct DecodeResult {
    std::optional<std::string> text;
    // Empty exactly when `text` holds a value; otherwise short enough to be followed by the
    // file's path in a log line.
    std::string failure;
};

// `utf8Text` must be well-formed UTF-8 and fit within kMaxStreamBytes once framed, or the
// stream written is one DecodeString rejects.
std::vector<std::uint8_t> EncodeString(std::string_view utf8Text);

DecodeResult DecodeString(std::span<const std::uint8_t> stream);

}  // namespace tovik::nrbf
