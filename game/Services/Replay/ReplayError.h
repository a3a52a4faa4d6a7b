#pragma once
// A replay file that cannot be played: one message naming the file and what is wrong with it.
#include <stdexcept>
#include <string>

namespace Services::Replay {

struct ReplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Services::Replay
