// Writing and reading replay files: a JSON header for what describes the run, a compact binary
// body for its touches.
#include "Services/Replay/ReplayFile.h"

#include "Services/Replay/ReplayError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <utility>

namespace Services::Replay {
namespace {

// A float's bits as they lie in memory, and back (std::bit_cast is missing from the browser
// build's library).
uint32_t BitsOf(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float FloatOf(uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

constexpr std::string_view MAGIC = "HXREPLAY";
// An event's second field is one byte, with the kind in the high four bits and the finger in the
// low four. MOVED (1) by finger 2 gives 0x12.
constexpr int KIND_SHIFT = 4;
constexpr int FINGER_MASK = 0x0F;
// Seven bits a byte need ten bytes for 64 bits: nine carry 63, and the tenth holds only the top
// one.
constexpr int MAX_VARINT_BYTES = 10;

// Writes the low seven bits first and sets the high bit on each byte that has another after it.
// 300 becomes 0xAC 0x02: its low seven bits are 0x2C, marked with 0x80, and 300 >> 7 is 2. Zero
// still takes one byte.
void PutVarint(std::string& out, uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

// Lowest byte first, built by shifts, so the file reads the same whatever the byte order of the
// machine.
void PutUint32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutFloat(std::string& out, float value) { PutUint32(out, BitsOf(value)); }

// The ordered JSON type keeps the fields in the order listed here, and the settings come from a
// sorted map, so equal replays give equal header bytes. A field added here must also be known to
// HeaderReader, which refuses names it does not expect.
nlohmann::ordered_json HeaderJson(const Replay& replay) {
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    for (const auto& [key, value] : replay.Settings) settings[key] = value;
    return {{"format", Replay::FORMAT}, {"game", replay.Game},
            {"scene", replay.Scene},    {"seed", replay.Seed},
            {"dt", replay.Dt},          {"frames", replay.Frames},
            {"bot", replay.Bot},        {"difficulty", std::string(Core::NameOf(replay.Difficulty))},
            {"settings", settings}};
}

// The bytes of a file, read one field at a time; every failure names the file.
class Reader {
public:
    // Keeps a reference to the bytes, not a copy: they must outlive the reader and every view that
    // Take hands out.
    Reader(const std::string& bytes, std::string source) : _bytes(bytes), _source(std::move(source)) {}

    [[noreturn]] void Fail(const std::string& what) const { throw ReplayError(_source + ": " + what); }

    std::string_view Take(size_t count, const char* what) {
        // _at never passes the end, so the subtraction cannot wrap, while _at + count could for a
        // huge count.
        if (_bytes.size() - _at < count) Fail(std::string("ends inside ") + what + " (the file is cut short)");
        const std::string_view taken(_bytes.data() + _at, count);
        _at += count;
        return taken;
    }
    uint8_t Byte(const char* what) { return static_cast<uint8_t>(Take(1, what)[0]); }
    uint32_t Uint32(const char* what) {
        const std::string_view raw = Take(4, what);
        uint32_t value = 0;
        // The cast to uint8_t comes first because char may be signed: a raw 0xFF would otherwise
        // widen to 0xFFFFFFFF and spill ones over the higher bytes.
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(raw[i])) << (8 * i);
        return value;
    }
    float Float(const char* what) { return FloatOf(Uint32(what)); }
    uint64_t Varint(const char* what) {
        uint64_t value = 0;
        for (int i = 0; i < MAX_VARINT_BYTES; ++i) {
            const uint8_t byte = Byte(what);
            // The tenth byte lands at bit 63, so only 0 or 1 fits. Anything larger would overflow
            // 64 bits or ask for an eleventh byte, and falls out of the loop to the refusal.
            if (i == MAX_VARINT_BYTES - 1 && byte > 1) break;
            value |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
            if (!(byte & 0x80)) return value;
        }
        Fail(std::string(what) + " is no valid number");
    }
    // Callers reserve memory by this count, so the limit is applied before a damaged file can ask
    // for a huge block.
    uint64_t Count(const char* what, uint64_t most) {
        const uint64_t count = Varint(what);
        if (count > most) Fail(std::string(what) + " " + std::to_string(count) + " is above " + std::to_string(most));
        return count;
    }
    bool AtEnd() const { return _at == _bytes.size(); }

private:
    const std::string& _bytes;
    std::string _source;
    size_t _at = 0;
};

// The header's fields, each checked; a field unknown or missing is refused by name.
class HeaderReader {
public:
    HeaderReader(const Reader& reader, const nlohmann::json& header) : _reader(reader), _header(header) {}

    // Unknown fields are refused first, then the format and the game version, so a replay from
    // another version is reported as that and not as a bad value further on. The events are left
    // empty here; Parse fills them in from the binary body.
    Replay Read() {
        if (!_header.is_object()) _reader.Fail("the header is not a JSON object");
        for (const auto& [key, value] : _header.items())
            if (!IsKnown(key)) _reader.Fail("unexpected header field \"" + key + "\"");
        Replay replay;
        const int64_t format = Integer("format", 0, INT32_MAX);
        if (format != Replay::FORMAT)
            _reader.Fail("replay format " + std::to_string(format) + ", this game reads format " +
                         std::to_string(Replay::FORMAT));
        replay.Game = Text("game", 32);
        if (replay.Game != Replay::GameVersion())
            _reader.Fail("recorded by hexclash " + replay.Game + ", this is hexclash " + Replay::GameVersion() +
                         "; a replay plays only on the version that recorded it");
        replay.Scene = SceneName();
        replay.Seed = static_cast<uint32_t>(Integer("seed", 0, UINT32_MAX));
        replay.Dt = Number("dt", ReplayFile::MIN_DT, ReplayFile::MAX_DT);
        // The frame limit is a length in seconds divided by the time step, so "dt" must be read
        // and checked before this: at 1/60 each second allows 60 frames.
        replay.Frames = Integer("frames", 0, static_cast<int64_t>(ReplayFile::MAX_SECONDS / replay.Dt));
        replay.Bot = Flag("bot");
        replay.Difficulty = DifficultyOf();
        replay.Settings = Settings();
        return replay;
    }

private:
    static bool IsKnown(const std::string& key) {
        for (const char* known : {"format", "game", "scene", "seed", "dt", "frames", "bot", "difficulty", "settings"})
            if (key == known) return true;
        return false;
    }
    const nlohmann::json& Field(const char* name) const {
        const auto found = _header.find(name);
        if (found == _header.end()) _reader.Fail(std::string("the header has no \"") + name + "\"");
        return *found;
    }
    int64_t Integer(const char* name, int64_t least, int64_t most) const {
        const nlohmann::json& value = Field(name);
        if (!value.is_number_integer()) _reader.Fail(std::string("\"") + name + "\" is not a whole number");
        // The JSON library stores a parsed whole number as unsigned unless it is negative.
        // Comparing it as unsigned keeps 18446744073709551615 from turning into -1. The lower
        // bound is not tested on that branch, which holds as long as callers pass a least of 0 or
        // below.
        const bool isUnsigned = value.is_number_unsigned();
        if (isUnsigned ? value.get<uint64_t>() > static_cast<uint64_t>(most)
                       : value.get<int64_t>() < least || value.get<int64_t>() > most)
            _reader.Fail(std::string("\"") + name + "\" " + value.dump() + " is outside " + std::to_string(least) +
                         " to " + std::to_string(most));
        return value.get<int64_t>();
    }
    double Number(const char* name, double least, double most) const {
        const nlohmann::json& value = Field(name);
        // Written as "not inside the range", so a NaN would be refused too. A whole number such as
        // 1 is accepted as well as a fraction.
        if (!value.is_number() || !(value.get<double>() >= least && value.get<double>() <= most))
            _reader.Fail(std::string("\"") + name + "\" must be a number from " + std::to_string(least) + " to " +
                         std::to_string(most));
        return value.get<double>();
    }
    bool Flag(const char* name) const {
        const nlohmann::json& value = Field(name);
        if (!value.is_boolean()) _reader.Fail(std::string("\"") + name + "\" is not true or false");
        return value.get<bool>();
    }
    // The length is counted in bytes, so a letter outside ASCII uses up more than one.
    std::string Text(const char* name, size_t longest) const {
        const nlohmann::json& value = Field(name);
        if (!value.is_string() || value.get_ref<const std::string&>().empty() ||
            value.get_ref<const std::string&>().size() > longest)
            _reader.Fail(std::string("\"") + name + "\" is not a text of 1 to " + std::to_string(longest) +
                         " characters");
        return value.get<std::string>();
    }
    // A scene name is letters, digits and underscores, so it never reads as anything else.
    std::string SceneName() const {
        std::string name = Text("scene", ReplayFile::MAX_SCENE_NAME);
        for (const char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                _reader.Fail("\"scene\" " + nlohmann::json(name).dump() + " is no scene name");
        return name;
    }
    // Absent in files written before the difficulty was kept: those played the easy bot.
    Data::GameSettings::Difficulty DifficultyOf() const {
        // This test has to come before Text, which treats a missing field as a failure.
        if (!_header.contains("difficulty")) return Data::GameSettings::Difficulty::EASY;
        const std::string name = Text("difficulty", 16);
        const auto difficulty = Core::ParseEnumName<Data::GameSettings::Difficulty>(name);
        if (!difficulty)
            _reader.Fail("\"difficulty\" " + nlohmann::json(name).dump() + " is not one of " +
                         Core::EnumNameList<Data::GameSettings::Difficulty>());
        return *difficulty;
    }
    // Only the keys of SettingKeys are accepted, but none is required: one that is absent is
    // simply absent from the result.
    std::map<std::string, int> Settings() const {
        const nlohmann::json& value = Field("settings");
        if (!value.is_object()) _reader.Fail("\"settings\" is not a JSON object");
        std::map<std::string, int> settings;
        for (const auto& [key, setting] : value.items()) {
            const auto& keys = Replay::SettingKeys();
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                _reader.Fail("unexpected setting \"" + key + "\"");
            if (!setting.is_number_integer() || (setting.get<int64_t>() != 0 && setting.get<int64_t>() != 1))
                _reader.Fail("setting \"" + key + "\" is not 0 or 1");
            settings[key] = setting.get<int>();
        }
        return settings;
    }

    const Reader& _reader;
    const nlohmann::json& _header;
};

std::vector<glm::vec2> ReadPoints(Reader& reader) {
    const uint64_t count = reader.Count("the point count", ReplayFile::MAX_POINTS);
    std::vector<glm::vec2> points;
    points.reserve(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
        // Braces fix the order of evaluation from left to right, so x is read before y. With
        // parentheses the compiler could swap the two reads.
        const glm::vec2 point{reader.Float("a point"), reader.Float("a point")};
        // The negated test also catches NaN, which fails every comparison, as well as infinities.
        if (!(std::fabs(point.x) <= ReplayFile::MAX_COORDINATE && std::fabs(point.y) <= ReplayFile::MAX_COORDINATE))
            reader.Fail("point " + std::to_string(i) + " lies off any screen");
        points.push_back(point);
    }
    return points;
}

// Undoes the event part of Write. Frames are stored as steps from the previous event, starting at
// 0, and positions as indexes into the points, which must therefore be read first.
std::vector<ReplayEvent> ReadEvents(Reader& reader, const std::vector<glm::vec2>& points, int64_t frames) {
    const uint64_t count = reader.Count("the event count", ReplayFile::MAX_EVENTS);
    std::vector<ReplayEvent> events;
    events.reserve(static_cast<size_t>(count));
    int64_t frame = 0;
    for (uint64_t i = 0; i < count; ++i) {
        const std::string which = "event " + std::to_string(i);
        // With 100 frames and the last event at frame 98, a step of up to 3 is accepted, reaching
        // 101. Checking the step before adding it keeps the running frame from overflowing, and
        // since that frame never exceeds frames + 1, the limit never goes below zero.
        const uint64_t step = reader.Varint("an event");
        // An event is taken by the frame after the one that queued it, at most one past the last.
        if (step > static_cast<uint64_t>(frames + 1 - frame))
            reader.Fail(which + " comes after the replay's last frame");
        frame += static_cast<int64_t>(step);
        // Only a first step of 0 can end here; later on, a step of 0 means the same frame as the
        // event before.
        if (frame < 1) reader.Fail(which + " comes before the first frame");
        const uint8_t kindAndFinger = reader.Byte("an event");
        const int kind = kindAndFinger >> KIND_SHIFT;
        if (kind > static_cast<int>(ReplayEvent::Kind::PAUSE)) reader.Fail(which + " is of no known kind");
        ReplayEvent event{frame, static_cast<ReplayEvent::Kind>(kind), kindAndFinger & FINGER_MASK, glm::vec2(0.0f)};
        if (event.Type != ReplayEvent::Kind::PAUSE) {
            const uint64_t point = reader.Varint("an event");
            if (point >= points.size())
                reader.Fail(which + " names point " + std::to_string(point) + " of " + std::to_string(points.size()));
            event.Position = points[static_cast<size_t>(point)];
        } else if (event.Finger != 0) {
            reader.Fail(which + " is a pause with a finger");
        }
        events.push_back(event);
    }
    return events;
}

}  // namespace

// Lays out the mark, the header size and header, the point count and points, then the event count
// and events. Parse reads them in exactly this order, so a change to one needs the same change in
// the other, and a new FORMAT.
void ReplayFile::Write(std::ostream& out, const Replay& replay) {
    std::string bytes(MAGIC);
    const std::string header = HeaderJson(replay).dump();
    PutUint32(bytes, static_cast<uint32_t>(header.size()));
    bytes += header;
    std::vector<glm::vec2> points;
    // Keyed by the bits of both coordinates, so a repeated position is stored once and comes back
    // bit for bit; 0.0 and -0.0 stay two points.
    std::map<std::pair<uint32_t, uint32_t>, uint64_t> indexOf;
    // Events go to a buffer of their own because the points stand before them in the file, yet are
    // complete only after the last event has been walked.
    std::string events;
    int64_t frame = 0;
    for (const ReplayEvent& event : replay.Events) {
        // Events must be in frame order: frames 5, 5, 9 are written as 5, 0, 4. A frame lower than
        // the one before would wrap to a huge step, which ReadEvents refuses.
        PutVarint(events, static_cast<uint64_t>(event.Frame - frame));
        frame = event.Frame;
        events.push_back(
            static_cast<char>((static_cast<int>(event.Type) << KIND_SHIFT) | (event.Finger & FINGER_MASK)));
        // A pause has no point index, and ReadEvents reads none for it; the two must agree or
        // every later byte is misread.
        if (event.Type == ReplayEvent::Kind::PAUSE) continue;
        const std::pair key{BitsOf(event.Position.x), BitsOf(event.Position.y)};
        // The size before the push is the index a new point is about to get. For a known position
        // try_emplace changes nothing and returns the earlier index.
        const auto [found, isNew] = indexOf.try_emplace(key, points.size());
        if (isNew) points.push_back(event.Position);
        PutVarint(events, found->second);
    }
    PutVarint(bytes, points.size());
    for (const glm::vec2 point : points) {
        PutFloat(bytes, point.x);
        PutFloat(bytes, point.y);
    }
    PutVarint(bytes, replay.Events.size());
    bytes += events;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Replay ReplayFile::Parse(const std::string& bytes, const std::string& source) {
    Reader reader(bytes, source);
    if (bytes.size() < MAGIC.size() || bytes.compare(0, MAGIC.size(), MAGIC) != 0)
        reader.Fail("not a hexclash replay (it does not start with HXREPLAY)");
    reader.Take(MAGIC.size(), "the file's mark");
    const uint32_t headerSize = reader.Uint32("the header size");
    // Checked before the header is taken, so an absurd size is reported as such and not as a file
    // cut short.
    if (headerSize > MAX_HEADER)
        reader.Fail("header of " + std::to_string(headerSize) + " bytes, above " + std::to_string(MAX_HEADER));
    // With exceptions turned off, bad JSON comes back as a discarded value, so the caller gets a
    // ReplayError naming the file and not the library's own exception.
    const nlohmann::json header = nlohmann::json::parse(reader.Take(headerSize, "the header"), nullptr, false);
    if (header.is_discarded()) reader.Fail("the header is not valid JSON");
    Replay replay = HeaderReader(reader, header).Read();
    const std::vector<glm::vec2> points = ReadPoints(reader);
    // Needs the frame count from the header, which bounds the frame of each event.
    replay.Events = ReadEvents(reader, points, replay.Frames);
    if (!reader.AtEnd()) reader.Fail("unexpected bytes after the last event");
    return replay;
}

Replay ReplayFile::Load(const std::filesystem::path& file) {
    // With an error code these calls do not throw: a path that cannot be examined counts as no
    // regular file and ends in a ReplayError.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw ReplayError(file.string() + ": no such file (or not a regular file)");
    const uintmax_t size = std::filesystem::file_size(file, error);
    // Refuses an oversized file before any of it is read into memory. If the size cannot be told,
    // loading goes on and the read decides.
    if (!error && size > MAX_FILE)
        throw ReplayError(file.string() + ": " + std::to_string(size) + " bytes, larger than any replay (" +
                          std::to_string(MAX_FILE) + ")");
    // Binary mode keeps Windows from translating line endings inside the body.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ReplayError(file.string() + ": cannot be read (no permission)");
    std::ostringstream bytes;
    // An empty file leaves the buffer empty without marking the input bad, and Parse then refuses
    // it for lacking the mark.
    bytes << in.rdbuf();
    if (in.bad()) throw ReplayError(file.string() + ": cannot be read");
    return Parse(bytes.str(), file.string());
}

}  // namespace Services::Replay
