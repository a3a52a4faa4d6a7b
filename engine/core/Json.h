#pragma once
// Plain records to JSON text and back, over nlohmann::json. A record declares its fields with
// ENGINE_JSON_RECORD(Type, fields...) below, with NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT,
// or with its own to_json/from_json; members missing from a text keep their defaults.
// ENGINE_JSON_RECORD also writes the members in declaration order (nlohmann's own macro sorts
// them by name), for stored texts whose member order is fixed. FromText never throws: malformed
// text, or text that does not fit the record, comes back as an error message.
#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Like NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT, but for every JSON flavour, the
// member-ordered one included. Use it at namespace scope, next to the record.
#define ENGINE_JSON_RECORD(Type, ...)                                                           \
    template <typename BasicJsonType>                                                           \
    void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }                                                                                           \
    template <typename BasicJsonType>                                                           \
    void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {               \
        const Type nlohmann_json_default_obj{};                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }

namespace Engine {

class Json {
public:
    // A parsed record, or the reason there is none.
    template <typename T>
    struct Result {
        std::optional<T> value;
        std::string error;

        explicit operator bool() const { return value.has_value(); }
    };

    // Compact text (one line) by default; `indent` >= 0 pretty-prints. Members keep their
    // declaration order when the record allows it.
    template <typename T>
    static std::string ToText(const T& record, int indent = -1) {
        if constexpr (std::is_constructible_v<nlohmann::ordered_json, const T&>)
            return nlohmann::ordered_json(record).dump(indent);
        else
            return nlohmann::json(record).dump(indent);
    }

    template <typename T>
    static Result<T> FromText(std::string_view text) {
        try {
            return {nlohmann::json::parse(text).template get<T>(), {}};
        } catch (const std::exception& error) {
            return {std::nullopt, error.what()};
        }
    }
};

}  // namespace Engine
