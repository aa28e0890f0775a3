#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

namespace tovik {

// One enumerator with the text it is shown, logged and written in content files under.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// The one table of names of an enumeration declared from a values file (DefineEnum.inc).
template <class E>
struct EnumNames;

// An enumeration takes part by declaring, in its own namespace,
//     std::span<const EnumEntry<E>> EnumEntries(E tag);
// which returns its one table of names in strictly ascending order of value (the lookups by
// number search it by halving). The argument only selects the overload.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E tag) {
    { EnumEntries(tag) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

// Every value of E with its name, in ascending order of value.
template <NamedEnum E>
std::span<const EnumEntry<E>> EnumTable() {
    return EnumEntries(E{});
}

// Content files hold numbers of any width; widening before comparing keeps a number such as
// 2^32 + 1 from passing for 1.
template <NamedEnum E>
constexpr long long EnumNumber(E value) {
    return static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
}

namespace enum_text_detail {

template <NamedEnum E>
const EnumEntry<E>* FindByNumber(long long number) {
    const auto table = EnumTable<E>();
    const auto found = std::ranges::lower_bound(
        table, number, {}, [](const EnumEntry<E>& entry) { return EnumNumber(entry.value); });
    if (found == table.end() || EnumNumber(found->value) != number) {
        return nullptr;
    }
    return &*found;
}

// Built on the first lookup by name and kept for the run; the sound names alone are well over
// a thousand, too many to compare one by one on every lookup.
template <NamedEnum E>
std::span<const EnumEntry<E>> EntriesByName() {
    static const std::vector<EnumEntry<E>> byName = [] {
        const auto table = EnumTable<E>();
        std::vector<EnumEntry<E>> sorted(table.begin(), table.end());
        std::ranges::sort(sorted, {}, &EnumEntry<E>::name);
        return sorted;
    }();
    return byName;
}

}  // namespace enum_text_detail

template <NamedEnum E>
std::optional<E> EnumFromNumber(long long number) {
    if (const auto* entry = enum_text_detail::FindByNumber<E>(number)) {
        return entry->value;
    }
    return std::nullopt;
}

// Empty for a number that is not one of E's values: a caller that shows or logs the name then
// shows nothing rather than a number no reader could look up.
template <NamedEnum E>
std::string_view EnumName(E value) {
    if (const auto* entry = enum_text_detail::FindByNumber<E>(EnumNumber(value))) {
        return entry->name;
    }
    return {};
}

// Exact and case-sensitive: names are written by tools, so a near miss is an authoring fault
// to be ignored, not guessed at.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto byName = enum_text_detail::EntriesByName<E>();
    const auto found = std::ranges::lower_bound(byName, name, {}, &EnumEntry<E>::name);
    if (found == byName.end() || found->name != name) {
        return std::nullopt;
    }
    return found->value;
}

// Content files write an enumeration either as its number ("12", "-999") or as its name
// ("Happy"). The whole text must be one or the other: no sign other than '-', no spaces, and
// the name exactly as EnumFromName takes it.
template <NamedEnum E>
std::optional<E> EnumFromText(std::string_view text) {
    long long number = 0;
    const char* const end = text.data() + text.size();
    const auto [parsedUpTo, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc{} && parsedUpTo == end) {
        return EnumFromNumber<E>(number);
    }
    return EnumFromName<E>(text);
}

}  // namespace tovik
