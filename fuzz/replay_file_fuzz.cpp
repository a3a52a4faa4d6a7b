// The replay file as `sim --replay` and `play --replay` read it: the input is the file's bytes, as a
// damaged, cut or hand-made file would hold them. Reading it must give a replay or refuse it with
// one ReplayError naming the file; a replay read must be written back and read again as the same.
#include "FuzzRun.h"

#include "Services/Replay/ReplayError.h"
#include "Services/Replay/ReplayFile.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

using Fuzz::FuzzRun;
using Services::Replay::Replay;
using Services::Replay::ReplayError;
using Services::Replay::ReplayFile;

constexpr const char* SOURCE = "input.hxreplay";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Replay replay;
    try {
        replay = ReplayFile::Parse(bytes, SOURCE);
    } catch (const ReplayError& error) {
        FuzzRun::Require(std::string(error.what()).rfind(std::string(SOURCE) + ": ", 0) == 0,
                         "a refusal that does not name the file");
        return 0;
    }
    std::ostringstream written;
    ReplayFile::Write(written, replay);
    FuzzRun::Require(ReplayFile::Parse(written.str(), SOURCE) == replay, "a replay written reads back otherwise");
    return 0;
}
