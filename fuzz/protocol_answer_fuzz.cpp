// A bot protocol program's output as the game reads it: the input is what the program wrote,
// read line by line from a pipe by the game's channel and each line checked as an answer on a map
// of as many nodes as the first byte says. A refused answer is the right reply to a bad line;
// every answer accepted must hold only what the contract allows, and no line handed out may be
// longer than the channel's limit.
#include "FuzzRun.h"

#include "Simulation/Protocol/ProtocolAnswer.h"
#include "Simulation/Protocol/ProtocolChannel.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace {

using Fuzz::FuzzRun;
using Simulation::ProtocolAnswer;
using Simulation::ProtocolChannel;

constexpr size_t PIPE_ROOM = 60000;  // what a pipe takes before a writer would wait

bool IsNode(int node, int nodeCount) { return node >= 0 && node < nodeCount; }

void CheckAnswer(const std::string& line, int nodeCount) {
    try {
        const auto actions = ProtocolAnswer::Parse(line, nodeCount);
        FuzzRun::Require(actions.size() <= ProtocolAnswer::MAX_ACTIONS, "an answer kept more actions than allowed");
        for (const auto& action : actions) {
            if (const auto* send = std::get_if<Simulation::ProtocolSend>(&action)) {
                FuzzRun::Require(!send->From.empty() && send->From.size() <= ProtocolAnswer::MAX_SOURCES,
                                 "a send kept no sources or too many");
                FuzzRun::Require(IsNode(send->To, nodeCount), "a send's target is not a node of the map");
                for (int source : send->From) FuzzRun::Require(IsNode(source, nodeCount), "a source is not a node");
            } else {
                FuzzRun::Require(IsNode(std::get<Simulation::ProtocolUpgrade>(action).Node, nodeCount),
                                 "an upgrade's node is not a node of the map");
            }
        }
    } catch (const ProtocolAnswer::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int nodeCount = 1 + data[0];
    int ends[2];
    if (::pipe(ends) != 0) return 0;
    const size_t written = std::min(size - 1, PIPE_ROOM);
    [[maybe_unused]] const ssize_t wrote = ::write(ends[1], data + 1, written);
    ::close(ends[1]);
    ProtocolChannel channel(ends[0], -1, true);
    std::string line;
    for (;;) {
        const ProtocolChannel::Read read = channel.ReadLine(1.0, line);
        if (read != ProtocolChannel::Read::LINE) break;
        FuzzRun::Require(line.size() <= ProtocolChannel::MAX_LINE, "the channel handed out a line past its limit");
        CheckAnswer(line, nodeCount);
    }
    return 0;
}
