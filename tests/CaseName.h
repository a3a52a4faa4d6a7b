#pragma once
// Names of parametrised cases built from their fields, for suites whose cases carry no name of
// their own: "Units7Share0_5Sends4" says which case failed, where GoogleTest's default would be
// "/1" and a dump of the case's bytes. Every character a test name cannot hold becomes '_', a
// minus sign "Minus".
#include <fmt/format.h>

#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

namespace Testing {

inline std::string NamePart(std::string_view text) {
    std::string part;
    for (char c : text) {
        if (c == '-')
            part += "Minus";
        else
            part += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return part;
}

template <typename T>
std::string NamePart(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "Yes" : "No";
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return NamePart(std::string_view(value));
    else
        return NamePart(std::string_view(fmt::format("{0}", value)));
}

template <typename... Parts>
std::string CaseName(const Parts&... parts) {
    return (NamePart(parts) + ...);
}

}  // namespace Testing
