// The replay file: what is written reads back as it was, and a damaged file, one of another
// version or one with anything unexpected is refused with one message naming the file and what is
// wrong.
#include "Services/Replay/ReplayError.h"
#include "Services/Replay/ReplayFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace {

using Services::Replay::Replay;
using Services::Replay::ReplayError;
using Services::Replay::ReplayEvent;
using Services::Replay::ReplayFile;
using Kind = ReplayEvent::Kind;

// Most damage cases below find and replace literal pieces of the header this replay is written
// with: Level_01, "seed":7, "frames":400, VibrationOn and "hard". Change a value here and the
// cases that search for it must change too. Dt is left at its default, which the TimeStepOfSeconds
// case expects to find written as 0.016666666666666666.
Replay SmallReplay() {
    Replay replay;
    replay.Scene = "Level_01";
    replay.Seed = 7;
    replay.Frames = 400;
    replay.Settings = {{"VibrationOn", 0}};
    replay.Difficulty = Services::Data::GameSettings::Difficulty::HARD;
    // The frames never go down, and two moves share frame 13. The last event, at 390, lies inside
    // the 400 frames; the EventsAfterTheLastFrame case lowers the total to 100, which leaves the
    // events at 200 and 390 past the end. The first and last events share one place, which
    // APlaceTouchedAgainIsWrittenOnce builds on.
    replay.Events = {{12, Kind::BEGAN, 0, {540.25f, 1200.5f}}, {13, Kind::MOVED, 0, {600.0f, 1100.0f}},
                     {13, Kind::MOVED, 0, {610.0f, 1090.0f}},  {14, Kind::ENDED, 0, {610.0f, 1090.0f}},
                     {200, Kind::PAUSE, 0, {0.0f, 0.0f}},       {390, Kind::CANCELED, 3, {540.25f, 1200.5f}}};
    return replay;
}

// The string holds raw binary data, zero bytes included, so callers go by its size and not by a
// terminator.
std::string Bytes(const Replay& replay) {
    std::ostringstream out;
    ReplayFile::Write(out, replay);
    return out.str();
}

// The file with its header replaced by `header` (its size field kept right).
std::string WithHeader(const std::string& bytes, const std::string& header) {
    // The header size sits at bytes 8 to 11, lowest byte first. The two low bytes are enough for a
    // header under 65536 bytes: 300 is stored as 2C 01, and 0x2C | 0x01 << 8 gives 300 again. The
    // cast to uint8_t keeps a byte above 127 from turning negative and spreading its sign bit over
    // the result.
    const uint32_t oldSize = static_cast<uint8_t>(bytes[8]) | static_cast<uint8_t>(bytes[9]) << 8;
    std::string changed = bytes.substr(0, 8);
    // Writes the new size in the same order, lowest byte first: a header of 300 characters gives
    // 2C 01 00 00.
    for (int i = 0; i < 4; ++i) changed.push_back(static_cast<char>((header.size() >> (8 * i)) & 0xFF));
    // What followed the old header is carried over unchanged, so the header is the one thing that
    // differs.
    return changed + header + bytes.substr(12 + oldSize);
}

// The header text starts at byte 12, after the eight opening bytes and the four of its size.
std::string HeaderOf(const std::string& bytes) {
    const uint32_t size = static_cast<uint8_t>(bytes[8]) | static_cast<uint8_t>(bytes[9]) << 8;
    return bytes.substr(12, size);
}

// Changes the first occurrence only. When `from` is not there, find gives npos and replace throws
// std::out_of_range, so a case whose text has gone out of date fails instead of passing on an
// undamaged file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// Rests on Replay's own equality, so a field that its comparison takes in must survive both Write
// and Parse.
TEST(ReplayFileTest, ReadsBackWhatWasWritten) {
    const Replay replay = SmallReplay();
    EXPECT_EQ(ReplayFile::Parse(Bytes(replay), "r.hxreplay"), replay);
}

// Files written before the difficulty was kept played the easy bot, and replay with it.
TEST(ReplayFileTest, AFileWithoutADifficultyPlaysTheEasyBot) {
    const std::string bytes = Bytes(SmallReplay());
    // The comma goes out with the field, which keeps the header valid JSON; this works because
    // another field follows the difficulty.
    const Replay read = ReplayFile::Parse(WithHeader(bytes, Replaced(HeaderOf(bytes), "\"difficulty\":\"hard\",", "")), "r");
    EXPECT_EQ(read.Difficulty, Services::Data::GameSettings::Difficulty::EASY);
}

// The place added a hundred times is already in the file from the first event, so only the events
// themselves may add to the size: three bytes each, 300 in all. Coordinates written again with
// each event would go past that.
TEST(ReplayFileTest, APlaceTouchedAgainIsWrittenOnce) {
    Replay replay = SmallReplay();
    const size_t before = Bytes(replay).size();
    for (int i = 0; i < 100; ++i) replay.Events.push_back({390, Kind::MOVED, 3, {540.25f, 1200.5f}});
    EXPECT_EQ(Bytes(replay).size(), before + 100 * 3);
}

// One way to spoil a good file. `name` becomes part of the test's name, so it has to be made of
// letters and digits; `change` gets the bytes of SmallReplay and returns the damaged ones.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> change;
    const char* message;  // part of the one message, after the file's name
};

class ReplayFileDamageTest : public ::testing::TestWithParam<Damage> {};

// A ReplayError is the one accepted outcome. Parse returning normally runs into FAIL, and an
// exception of another type leaves the test body and is reported by gtest as a failure.
TEST_P(ReplayFileDamageTest, IsRefusedNamingTheFileAndTheFault) {
    const std::string bytes = GetParam().change(Bytes(SmallReplay()));
    try {
        ReplayFile::Parse(bytes, "kept/last.hxreplay");
        FAIL() << "read without complaint";
    } catch (const ReplayError& error) {
        const std::string message = error.what();
        // rfind with position 0 can match only at the very start, so this checks that the message
        // begins with the file's name.
        EXPECT_EQ(message.rfind("kept/last.hxreplay: ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// Edits the header text and puts the matching size in front, so that the reader gets as far as the
// edited field instead of stopping at a wrong length.
std::string Header(const std::string& bytes, const std::string& from, const std::string& to) {
    return WithHeader(bytes, Replaced(HeaderOf(bytes), from, to));
}

// Cases that go through Header or WithHeader keep the size field right; the others damage the raw
// bytes. CutInTheHeader keeps 20 bytes, the 12 in front and 8 of the header. HugeHeader overwrites
// the size with FF FF FF 7F, which is 2147483647. OtherGameVersion leaves the closing quote out of
// both texts, so the one already in the file still ends the string.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayFileDamageTest,
    ::testing::Values(
        Damage{"Empty", [](const std::string&) { return std::string(); }, "not a hexclash replay"},
        Damage{"APicture", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n....."); },
               "not a hexclash replay"},
        Damage{"OtherGameVersion",
               [](const std::string& b) { return Header(b, "\"game\":\"" + std::string(Replay::GameVersion()), "\"game\":\"0.9.0"); },
               "recorded by hexclash 0.9.0, this is hexclash"},
        Damage{"OtherFormat", [](const std::string& b) { return Header(b, "\"format\":1", "\"format\":2"); },
               "replay format 2, this game reads format 1"},
        Damage{"CutShort", [](const std::string& b) { return b.substr(0, b.size() - 3); }, "cut short"},
        Damage{"CutInTheHeader", [](const std::string& b) { return b.substr(0, 20); }, "cut short"},
        Damage{"BytesAfterTheEnd", [](const std::string& b) { return b + "x"; }, "unexpected bytes after the last event"},
        Damage{"HeaderNotJson", [](const std::string& b) { return WithHeader(b, "{\"format\":1,"); },
               "the header is not valid JSON"},
        Damage{"HugeHeader",
               [](const std::string& b) { return Replaced(b, b.substr(8, 4), std::string("\xff\xff\xff\x7f", 4)); },
               "above 4096"},
        Damage{"UnknownField", [](const std::string& b) { return Header(b, "\"bot\"", "\"cheat\":1,\"bot\""); },
               "unexpected header field \"cheat\""},
        Damage{"MissingField", [](const std::string& b) { return Header(b, "\"seed\":7,", ""); },
               "the header has no \"seed\""},
        Damage{"SceneWithAPath", [](const std::string& b) { return Header(b, "Level_01", "../../etc"); },
               "is no scene name"},
        Damage{"TimeStepOfSeconds",
               [](const std::string& b) { return Header(b, "\"dt\":0.016666666666666666", "\"dt\":2.5"); },
               "\"dt\" must be a number from"},
        Damage{"NegativeFrames", [](const std::string& b) { return Header(b, "\"frames\":400", "\"frames\":-1"); },
               "\"frames\" -1 is outside"},
        Damage{"UnknownSetting", [](const std::string& b) { return Header(b, "VibrationOn", "PlayerBank"); },
               "unexpected setting \"PlayerBank\""},
        Damage{"UnknownDifficulty", [](const std::string& b) { return Header(b, "\"hard\"", "\"brutal\""); },
               "\"difficulty\" \"brutal\" is not one of easy, normal, hard"},
        Damage{"EventsAfterTheLastFrame",
               [](const std::string& b) { return Header(b, "\"frames\":400", "\"frames\":100"); },
               "comes after the replay's last frame"},
        Damage{"ACountBeyondBounds",
               [](const std::string& b) {
                   // The index of the first byte after the header, where the point count begins.
                   const size_t points = 12 + HeaderOf(b).size();
                   // The count of this small replay takes one byte, which five others replace.
                   // Each carries seven bits, lowest first: four times FF gives 28 set bits and 0F
                   // the last four, together 4294967295. The explicit length 5 fixes how many
                   // bytes the string takes.
                   return b.substr(0, points) + std::string("\xff\xff\xff\xff\x0f", 5) + b.substr(points + 1);
               },
               "the point count 4294967295 is above"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
