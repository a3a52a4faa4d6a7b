#pragma once
// A configuration that cannot be used: unreadable, not JSON, a wrong type or a value out of range.
// The message names the file (or source) and the field path, ready to be printed as one line.
#include <stdexcept>
#include <string>

namespace Services::Data {

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Services::Data
