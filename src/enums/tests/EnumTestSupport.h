#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "src/enums/EnumText.h"

namespace tovik {

// Failures then show "Happy (1)" instead of the enumerator's raw bytes.
template <NamedEnum E>
void PrintTo(const E& value, std::ostream* out) {
    *out << EnumName(value) << " (" << EnumNumber(value) << ")";
}

// The lookups by number halve the table, so it must ascend strictly; then every value has to
// come back unchanged from its name, its number, and either one written as content text.
template <NamedEnum E>
void ExpectEveryValueRoundTrips() {
    const auto table = EnumTable<E>();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& [value, name] = table[i];
        SCOPED_TRACE(name);
        if (i > 0) {
            EXPECT_LT(EnumNumber(table[i - 1].value), EnumNumber(value)) << "out of order";
        }
        EXPECT_EQ(EnumName(value), name);
        EXPECT_EQ(EnumFromName<E>(name), value);
        EXPECT_EQ(EnumFromNumber<E>(EnumNumber(value)), value);
        EXPECT_EQ(EnumFromText<E>(name), value);
        EXPECT_EQ(EnumFromText<E>(std::to_string(EnumNumber(value))), value);
    }
}

}  // namespace tovik
