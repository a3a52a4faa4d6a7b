#pragma once
// Reads one JSON object into a configuration record, field by field, keeping the path of the
// field for messages. A field absent from the object keeps the record's value (its default, or
// what an earlier file set); a field the record does not know is a warning; a wrong type or a
// value out of range throws ConfigError("<source>: <path>: <rule>"). An array replaces the whole
// list: its entries start from the entry record's defaults.
#include "Core/EnumNames.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/NumberRange.h"
#include "engine/core/Color.h"
#include "engine/ui/Gradient.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace Services::Data {

class ConfigReader;

// Lists the fields of a record to a reader.
template <typename T>
using Describer = void (*)(ConfigReader&, T&);

class ConfigReader {
public:
    // `object` must be a JSON object; `path` is its own field path ("" for a file's root).
    ConfigReader(const nlohmann::json& object, std::string source, std::string path);

    void Field(const char* name, float& value, const NumberRange& range = NumberRange::Any);
    void Field(const char* name, int32_t& value, const NumberRange& range = NumberRange::Any);
    void Field(const char* name, bool& value);
    void Field(const char* name, Engine::Color& value);
    void Field(const char* name, Engine::Gradient& value);
    void Field(const char* name, std::string& value);

    template <typename E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& value) {
        const nlohmann::json* field = Find(name);
        if (!field) return;
        const auto parsed =
            field->is_string() ? Core::ParseEnumName<E>(field->get_ref<const std::string&>()) : std::nullopt;
        if (!parsed) Fail(PathOf(name), "must be one of " + Core::EnumNameList<E>());
        value = *parsed;
    }

    // One member name, or a list of names: a field that most records give once and a few several times.
    template <typename E>
    requires std::is_enum_v<E>
    void Field(const char* name, std::vector<E>& values) {
        const nlohmann::json* field = Find(name);
        if (!field) return;
        const bool isList = field->is_array();
        if (isList && field->empty()) Fail(PathOf(name), "must name at least one of " + Core::EnumNameList<E>());
        std::vector<E> parsedValues;
        for (const nlohmann::json& entry : isList ? *field : nlohmann::json::array({*field})) {
            const auto parsed =
                entry.is_string() ? Core::ParseEnumName<E>(entry.get_ref<const std::string&>()) : std::nullopt;
            if (!parsed) Fail(PathOf(name), "must be one of " + Core::EnumNameList<E>() + ", or a list of them");
            parsedValues.push_back(*parsed);
        }
        values = std::move(parsedValues);
    }

    template <typename T>
    void Object(const char* name, T& record, std::type_identity_t<Describer<T>> describe) {
        if (const nlohmann::json* field = Find(name)) ReadRecord(*field, _source, PathOf(name), record, describe);
    }

    template <typename T>
    void Array(const char* name, std::vector<T>& records, std::type_identity_t<Describer<T>> describe) {
        const nlohmann::json* field = Find(name);
        if (!field) return;
        const std::string path = PathOf(name);
        if (!field->is_array()) Fail(path, "must be an array");
        std::vector<T> entries(field->size());
        for (size_t i = 0; i < entries.size(); ++i)
            ReadRecord((*field)[i], _source, path + "[" + std::to_string(i) + "]", entries[i], describe);
        records = std::move(entries);
    }

    // Reads `object` into `record` and warns about the fields it did not know.
    template <typename T>
    static void ReadRecord(const nlohmann::json& object, const std::string& source, const std::string& path, T& record,
                           std::type_identity_t<Describer<T>> describe) {
        ConfigReader reader(object, source, path);
        describe(reader, record);
        reader.WarnUnknownFields();
    }

    [[noreturn]] void Fail(const std::string& path, const std::string& rule) const;

private:
    // The field's value, or nullptr when absent; either way the name counts as known.
    const nlohmann::json* Find(const char* name);
    std::string PathOf(const std::string& name) const;
    double ReadNumber(const char* name, const nlohmann::json& field, const NumberRange& range) const;
    void WarnUnknownFields() const;

    const nlohmann::json& _object;
    std::string _source;
    std::string _path;
    std::set<std::string, std::less<>> _known;
};

}  // namespace Services::Data
