// Field readers for the value types configuration files hold: numbers with their ranges, flags,
// colours as [r, g, b] or [r, g, b, a] in 0..1, and gradients as a list of {Time, Color} keys
// (the gradient orders them; an empty list is the white gradient).
#include "Services/Data/ConfigReader.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Services::Data {
namespace {

// Handed to Array by the gradient overload of Field, so it runs once for each key of the list; a
// key that omits Time or Color keeps what a default GradientKey holds.
void DescribeGradientKey(ConfigReader& reader, Engine::GradientKey& key) {
    reader.Field("Time", key.time, NumberRange::Fraction);
    reader.Field("Color", key.color);
}

// The type test has to come first: get<double> throws the JSON library's own error on a string or
// null, and the message with source and path would be lost.
bool IsColorPart(const nlohmann::json& part) {
    return part.is_number() && part.get<double>() >= 0.0 && part.get<double>() <= 1.0;
}

}  // namespace

ConfigReader::ConfigReader(const nlohmann::json& object, std::string source, std::string path)
    : _object(object), _source(std::move(source)), _path(std::move(path)) {
    // Only a reference to the object is kept, so the JSON document must outlive the reader.
    if (!_object.is_object()) Fail(_path, "must be an object");
}

void ConfigReader::Field(const char* name, float& value, const NumberRange& range) {
    if (const nlohmann::json* field = Find(name)) {
        const double number = ReadNumber(name, *field, range);
        // Tested before the cast, because converting a double beyond float's range is undefined.
        // 1e39 is a valid double and is refused here.
        if (std::abs(number) > std::numeric_limits<float>::max()) Fail(PathOf(name), "is too large");
        value = static_cast<float>(number);
    }
}

void ConfigReader::Field(const char* name, int32_t& value, const NumberRange& range) {
    const nlohmann::json* field = Find(name);
    if (!field) return;
    // 3.0 is stored as a floating number and is refused, though its value is whole. Unsigned
    // values are compared as uint64_t, since 18446744073709551615 read as int64_t would wrap to -1
    // and pass.
    const bool fits =
        field->is_number_integer() &&
        (field->is_number_unsigned() ? field->get<uint64_t>() <= INT32_MAX
                                     : field->get<int64_t>() >= INT32_MIN && field->get<int64_t>() <= INT32_MAX);
    if (!fits) Fail(PathOf(name), "must be a 32-bit whole number");
    value = static_cast<int32_t>(ReadNumber(name, *field, range));
}

void ConfigReader::Field(const char* name, std::string& value) {
    if (const nlohmann::json* field = Find(name)) {
        if (!field->is_string()) Fail(PathOf(name), "must be a string");
        value = field->get<std::string>();
    }
}

void ConfigReader::Field(const char* name, bool& value) {
    if (const nlohmann::json* field = Find(name)) {
        if (!field->is_boolean()) Fail(PathOf(name), "must be true or false");
        value = field->get<bool>();
    }
}

void ConfigReader::Field(const char* name, Engine::Color& value) {
    const nlohmann::json* field = Find(name);
    if (!field) return;
    const bool wellFormed = field->is_array() && (field->size() == 3 || field->size() == 4) &&
                            std::all_of(field->begin(), field->end(), IsColorPart);
    if (!wellFormed) Fail(PathOf(name), "must be [r, g, b] or [r, g, b, a] with parts in 0..1");
    // With three parts the loop stops at index 2 and the fourth component keeps its value from
    // here. Filling a local colour means nothing of the old value shows through.
    Engine::Color color{1.0f};
    for (size_t i = 0; i < field->size(); ++i) color[static_cast<int>(i)] = (*field)[i].get<float>();
    value = color;
}

void ConfigReader::Field(const char* name, Engine::Gradient& value) {
    // Array returns silently for an absent field, so without this test the empty key list would
    // overwrite the record's gradient.
    if (!Find(name)) return;
    std::vector<Engine::GradientKey> keys;
    Array(name, keys, DescribeGradientKey);
    value = Engine::Gradient(std::move(keys));
}

void ConfigReader::Fail(const std::string& path, const std::string& rule) const {
    throw ConfigError(_source + ": " + (path.empty() ? std::string() : path + ": ") + rule);
}

const nlohmann::json* ConfigReader::Find(const char* name) {
    // Recorded before the lookup, so WarnUnknownFields relies on the describer having asked for
    // each field it supports.
    _known.insert(name);
    const auto found = _object.find(name);
    // Points into the caller's JSON document; nothing is copied.
    return found == _object.end() ? nullptr : &*found;
}

std::string ConfigReader::PathOf(const std::string& name) const { return _path.empty() ? name : _path + "." + name; }

double ConfigReader::ReadNumber(const char* name, const nlohmann::json& field, const NumberRange& range) const {
    if (!field.is_number()) Fail(PathOf(name), "must be a number");
    const double number = field.get<double>();
    if (!range.Admits(number)) Fail(PathOf(name), range.Rule);
    return number;
}

// Looks at this object's own keys only; nested records are checked by the readers that ReadRecord
// makes for them. It must run after the describer, or each key would look unknown.
void ConfigReader::WarnUnknownFields() const {
    for (const auto& item : _object.items())
        if (!_known.contains(item.key()))
            Engine::Debug::LogWarning("{0}: {1}: unknown field, ignored", _source, PathOf(item.key()));
}

}  // namespace Services::Data
