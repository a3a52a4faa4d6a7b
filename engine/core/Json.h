#pragma once
// Plain records to JSON text and back, over nlohmann::json. A record declares its fields with
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT (members missing from the text keep their
// defaults) or with its own to_json/from_json. FromText never throws: malformed text, or text
// that does not fit the record, comes back as an error message.
#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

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

    // Compact text (one line) by default; `indent` >= 0 pretty-prints.
    template <typename T>
    static std::string ToText(const T& record, int indent = -1) {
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

} // namespace Engine
