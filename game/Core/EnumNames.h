#pragma once
// Enumerations written by their member names ("RED", "ADVANCED") in configuration and stored
// records. Each enumeration specialises EnumNames with its table of members; the helpers below
// turn a value into its name and a name back into the value.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Core {

// Specialise with: static constexpr std::array<std::pair<E, std::string_view>, N> Members{...};
template <typename E>
struct EnumNames;

template <typename E>
constexpr std::string_view NameOf(E value) {
    for (const auto& [member, name] : EnumNames<E>::Members)
        if (member == value) return name;
    return {};
}

template <typename E>
constexpr std::optional<E> ParseEnumName(std::string_view name) {
    for (const auto& [member, memberName] : EnumNames<E>::Members)
        if (memberName == name) return member;
    return std::nullopt;
}

// "NONE, NEUTRAL, RED, BLUE": the accepted names, for error messages.
template <typename E>
std::string EnumNameList() {
    std::string list;
    for (const auto& entry : EnumNames<E>::Members) {
        if (!list.empty()) list += ", ";
        list += entry.second;
    }
    return list;
}

}  // namespace Core
