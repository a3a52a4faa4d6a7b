#pragma once
// A scenario that cannot be played: unreadable, not JSON, an unknown field, a wrong type, a node
// index out of range, an unknown name, a map that cannot be set up. The message names the file
// and the field and fits on one line; `hexclash sim` prints it and exits with status 2.
#include <stdexcept>
#include <string>

namespace Simulation {

class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Simulation
