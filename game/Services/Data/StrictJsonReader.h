#pragma once
// The base of the game's strict file readers (level layouts, scenarios): a refusal names the file
// and the path of the field inside it, and a field the format does not know is refused rather than
// ignored, so a typo in content fails at load instead of playing as something else. The error type
// is the reader's own, so each format keeps the exit code its callers expect.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace Services::Data {

template <typename Error>
class StrictJsonReader {
protected:
    explicit StrictJsonReader(std::string source) : _source(std::move(source)) {}

    const std::string& Source() const { return _source; }

    template <size_t N>
    void RefuseUnknownFields(const nlohmann::json& object, const std::string& path,
                             const std::array<const char*, N>& known) const {
        for (const auto& item : object.items()) {
            const bool isKnown =
                std::any_of(known.begin(), known.end(), [&](const char* name) { return item.key() == name; });
            if (!isKnown) Fail(path.empty() ? item.key() : path + "." + item.key(), "unknown field");
        }
    }

    [[noreturn]] void Fail(const std::string& path, const std::string& rule) const {
        throw Error(_source + ": " + (path.empty() ? std::string() : path + ": ") + rule);
    }

private:
    std::string _source;
};

}  // namespace Services::Data
