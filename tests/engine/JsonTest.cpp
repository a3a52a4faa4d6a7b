// JSON text for plain records: round trips, defaults for missing members, and clear errors.
#include "engine/core/Json.h"

#include <gtest/gtest.h>

namespace {

// Converts small records to JSON text and back, with the conversions generated by a macro placed
// after each struct. ToText returns a string, while FromText returns a result that tests as true
// on success and otherwise carries an error message. The records have default member values, which
// show up wherever the text leaves a member out. Their defaulted equality lets a round trip be
// checked in one comparison.
struct Attempt {
    int LevelNumber = 0;
    int Count = 0;
    bool operator==(const Attempt&) const = default;
};
ENGINE_JSON_RECORD(Attempt, LevelNumber, Count)

struct Record {
    std::vector<int> Opened;
    std::vector<Attempt> Attempts;
    float Time = 0.0f;
    std::string Name = "default";
    bool operator==(const Record&) const = default;
};
ENGINE_JSON_RECORD(Record, Opened, Attempts, Time, Name)

// A record declared with nlohmann's own macro converts too (its members sorted by name).
struct Plain {
    int b = 1;
    int a = 2;
};
// The generated functions are found through the namespace of the type, so the macro has to stay in
// the same namespace as Plain. Members missing from the text are taken from a default-constructed
// Plain, so b remains 1 when only a is given.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Plain, b, a)

}  // namespace

TEST(JsonTest, RecordsWithNlohmannsMacroConvert) {
    EXPECT_EQ(Engine::Json::ToText(Plain{}), R"({"a":2,"b":1})");
    auto parsed = Engine::Json::FromText<Plain>(R"({"a":5})");
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(parsed.value->a, 5);
    EXPECT_EQ(parsed.value->b, 1);
}

TEST(JsonTest, RecordsRoundTripWithMembersInDeclarationOrder) {
    // The list is unsorted to show that its order survives, the name needs escaping and holds a
    // non-ASCII letter, and 12.5 is exact in binary, so comparing the floats for equality works.
    const Record record{{3, 1, 2}, {{1, 4}, {2, 1}}, 12.5f, "quote \" and \\ and ü"};
    const std::string text = Engine::Json::ToText(record);
    EXPECT_LT(text.find("\"Opened\""), text.find("\"Attempts\""));
    EXPECT_LT(text.find("\"Attempts\""), text.find("\"Time\""));
    EXPECT_LT(text.find("\"LevelNumber\""), text.find("\"Count\""));
    auto back = Engine::Json::FromText<Record>(text);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, record);
}

TEST(JsonTest, MissingMembersKeepTheirDefaults) {
    auto parsed = Engine::Json::FromText<Record>(R"({"Time": 2})");
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(parsed.value->Name, "default");
    EXPECT_TRUE(parsed.value->Opened.empty());
    // A whole number in the text is accepted for a float member.
    EXPECT_EQ(parsed.value->Time, 2.0f);
}

TEST(JsonTest, BadTextIsAnErrorNotAThrow) {
    struct Case {
        const char* text;
        const char* errorMentions;
    };
    // The first three texts fail while being parsed. The other three are valid JSON whose shape
    // does not fit: a string for a number, an array for a number inside a nested record, and an
    // array where an object is needed.
    const Case cases[] = {
        {"", "parse error"},
        {"{\"Time\": 1", "parse error"},
        {"not json", "parse error"},
        {R"({"Time": "soon"})", "type"},
        {R"({"Attempts": [{"Count": []}]})", "type"},
        {"[1, 2]", "type"},
    };
    for (const Case& c : cases) {
        Engine::Json::Result<Record> parsed;
        EXPECT_NO_THROW(parsed = Engine::Json::FromText<Record>(c.text)) << c.text;
        EXPECT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error.find(c.errorMentions), std::string::npos) << c.text << ": " << parsed.error;
    }
}
