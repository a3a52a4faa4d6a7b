#pragma once
// One move the autoplayer decided on, in node indices: a send from one or more own nodes to a
// target (played as a drag over the sources that ends on the target) or an upgrade (a double tap).
#include <vector>

namespace Simulation {

struct AutoMove {
    enum class Kind { SEND, UPGRADE };

    Kind Type = Kind::SEND;
    std::vector<int> Sources;  // empty for an upgrade
    int Target = 0;            // the node sent to, or the node upgraded
};

}  // namespace Simulation
