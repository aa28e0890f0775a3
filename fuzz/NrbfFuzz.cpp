#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "src/profiles/nrbf/NrbfString.h"

// The decoder accepts only the streams the encoder writes, so any stream it accepts must come
// back byte for byte, and every outcome must be exactly one of a text or a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> stream(data, size);
    const tovik::nrbf::DecodeResult decoded = tovik::nrbf::DecodeString(stream);
    if (decoded.text.has_value() == !decoded.failure.empty()) {
        std::abort();
    }
    if (decoded.text && !std::ranges::equal(tovik::nrbf::EncodeString(*decoded.text), stream)) {
        std::abort();
    }
    return 0;
}
