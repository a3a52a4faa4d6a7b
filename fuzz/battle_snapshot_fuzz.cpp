// The battle snapshot as `sim --snapshot` reads it: the input is the file's bytes, as a damaged,
// cut or hand-made file would hold them. Reading it must give a snapshot or refuse it with one
// SnapshotError; a snapshot read must be written back and read again as the same.
#include "FuzzRun.h"

#include "Gameplay/Rules/BattleSnapshot.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Gameplay::Rules::BattleSnapshot;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    BattleSnapshot snapshot;
    try {
        snapshot = BattleSnapshot::Read(bytes);
    } catch (const Gameplay::Rules::SnapshotError&) {
        return 0;
    }
    Fuzz::FuzzRun::Require(BattleSnapshot::Read(snapshot.Write()) == snapshot,
                           "a snapshot written reads back otherwise");
    return 0;
}
