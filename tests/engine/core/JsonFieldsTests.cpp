/*
 * Checks the JSON reading and writing that the JSON_FIELDS macro gives to plain structs. Reading
 * overwrites the fields whose keys are present and leaves the others alone; a value of the wrong
 * kind is refused with one warning that names the struct and the field. Writing puts the fields
 * out in the order listed in the macro, and the text reads back to an equal struct. Nested
 * structs, arrays, enums and glm vectors follow the same rules.
 */
#include "engine/core/JsonFields.h"

#include "engine/core/Log.h"
#include "engine/core/NamedEnum.h"

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

// Stored in JSON as its number, not its name: 3 reads as Shoe, and the text "Shoe" is refused.
NAMED_ENUM(EJsonTestKind, (None, 0), (Hair, 1), (Shoe, 3));

// The non-zero default weight shows whether a missing key left the default in place or zeroed it.
struct JsonTestReward {
    int id = 0;
    float weight = 1.0f;
    bool operator==(const JsonTestReward&) const = default;
};
JSON_FIELDS(JsonTestReward, id, weight);

// Most defaults differ from zero or empty, so a field that was wrongly cleared shows up in a
// comparison.
struct JsonTestRow {
    int id = 7;
    std::string name = "default";
    bool visible = true;
    float ratio = 0.5f;
    double scale = 2.0;
    std::uint8_t small = 9;
    long long big = 0;
    EJsonTestKind kind = EJsonTestKind::Hair;
    std::vector<int> ids{1, 2};
    std::vector<std::string> paths;
    std::vector<float> weights;
    std::vector<std::vector<int>> grid;
    JsonTestReward reward;
    std::vector<JsonTestReward> rewards;
    bool operator==(const JsonTestRow&) const = default;
};
// The order here is the key order of the written JSON, which a test below compares name by name. A
// field left out would be neither read nor written.
JSON_FIELDS(JsonTestRow, id, name, visible, ratio, scale, small, big, kind, ids, paths, weights, grid, reward, rewards);

// Thirty fields, to exercise the macro with a long argument list.
struct JsonTestWide {
    int f01 = 0, f02 = 0, f03 = 0, f04 = 0, f05 = 0, f06 = 0, f07 = 0, f08 = 0, f09 = 0, f10 = 0;
    int f11 = 0, f12 = 0, f13 = 0, f14 = 0, f15 = 0, f16 = 0, f17 = 0, f18 = 0, f19 = 0, f20 = 0;
    int f21 = 0, f22 = 0, f23 = 0, f24 = 0, f25 = 0, f26 = 0, f27 = 0, f28 = 0, f29 = 0, f30 = 0;
};
JSON_FIELDS(JsonTestWide, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18,
            f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30);

}  // namespace

TEST(JsonFields, PresentKeysOverwriteAndAbsentKeysKeepTheCurrentValue)
{
    JsonTestRow row;
    // Differs from the declared default, so the check below tells keeping the current value apart
    // from resetting to the default.
    row.name = "set before the read";
    LogCapture capture;
    // "big" is 9000000000, beyond 32 bits, and "extra" matches no field.
    ReadJson(Json::parse(R"({"id": 42, "ratio": 3, "kind": 3, "paths": ["a/b", "c"], "extra": {"x": 1},
                             "reward": {"weight": 4.5}, "rewards": [{"id": 5}, {"id": 6, "weight": 0.25}],
                             "grid": [[1], [], [2, 3]], "big": 9000000000})"),
             row);
    EXPECT_EQ(row.id, 42);
    EXPECT_EQ(row.name, "set before the read");
    EXPECT_TRUE(row.visible);
    EXPECT_FLOAT_EQ(row.ratio, 3.0f);  // floats accept integers
    EXPECT_EQ(row.kind, EJsonTestKind::Shoe);
    EXPECT_EQ(row.paths, (std::vector<std::string>{"a/b", "c"}));
    EXPECT_EQ(row.ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(row.reward, (JsonTestReward{0, 4.5f}));  // a nested struct is overwritten in place
    // Array items start from a fresh struct: {"id": 5} has no weight and gets the default 1.0.
    EXPECT_EQ(row.rewards, (std::vector<JsonTestReward>{{5, 1.0f}, {6, 0.25f}}));
    EXPECT_EQ(row.grid, (std::vector<std::vector<int>>{{1}, {}, {2, 3}}));
    EXPECT_EQ(row.big, 9000000000LL);
    EXPECT_TRUE(capture.Lines().empty()) << capture.Dump();  // unknown keys are ignored quietly
}

TEST(JsonFields, WrongKindsWarnWithTypeAndKeyAndKeepTheValue)
{
    struct Case {
        std::string json;
        std::string warning;
    };
    // Integers are checked against the range of the field's own type: 3000000000 is above an int's
    // 2147483647, and 300 is above 255. One bad item refuses a whole array, so [3, "x"] leaves ids
    // at {1, 2}. The last row's warning names the nested struct, and the outer one adds none of
    // its own.
    const std::vector<Case> cases{
        {R"({"id": "12"})", R"(JsonTestRow->ReadJson: field "id" expects an integer from -2147483648 to 2147483647, found "12")"},
        {R"({"id": 1.5})", R"(field "id" expects an integer)"},
        {R"({"id": null})", R"(field "id" expects an integer)"},
        {R"({"id": 3000000000})", R"(field "id" expects an integer)"},
        {R"({"small": 300})", R"(field "small" expects an integer from 0 to 255, found 300)"},
        {R"({"small": -1})", R"(field "small" expects an integer from 0 to 255)"},
        {R"({"visible": 1})", R"(field "visible" expects a boolean, found 1)"},
        {R"({"name": 5})", R"(field "name" expects a string)"},
        {R"({"ratio": "0.5"})", R"(field "ratio" expects a number)"},
        {R"({"kind": "Shoe"})", R"(field "kind" expects an integer)"},
        {R"({"ids": [3, "x"]})", R"(field "ids" expects an array whose items are each an integer)"},
        {R"({"ids": 3})", R"(field "ids" expects an array)"},
        {R"({"reward": [1]})", R"(field "reward" expects an object)"},
        {R"({"rewards": [{"id": 1}, 2]})", R"(field "rewards" expects an array whose items are each an object)"},
        {R"({"reward": {"id": "x"}})", R"(JsonTestReward->ReadJson: field "id" expects an integer)"},
    };
    for (const Case& c : cases) {
        // An untouched struct to compare with: after a refused value each field must still hold
        // its default.
        const JsonTestRow before;
        JsonTestRow row;
        LogCapture capture;
        ReadJson(Json::parse(c.json), row);
        EXPECT_EQ(row, before) << c.json;
        EXPECT_EQ(capture.Count(ELogLevel::Warning), 1) << c.json << "\n" << capture.Dump();
        EXPECT_TRUE(capture.Contains(ELogLevel::Warning, c.warning)) << c.json << "\n" << capture.Dump();
    }
}

TEST(JsonFields, NonObjectInputWarnsAndChangesNothing)
{
    // An array, a null, a string and a number are all valid JSON, so the refusal comes from the
    // reader and not from the parser.
    for (const char* text : {"[1, 2]", "null", "\"text\"", "12"}) {
        JsonTestRow row;
        LogCapture capture;
        ReadJson(Json::parse(text), row);
        EXPECT_EQ(row, JsonTestRow{}) << text;
        EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "JsonTestRow->ReadJson: expected an object")) << capture.Dump();
    }
}

TEST(JsonFields, WriteJsonKeepsDeclarationOrderAndReadsBackToTheSameValue)
{
    JsonTestRow row;
    row.id = -3;
    row.name = "n";
    // 0.1f widened to double would print as 0.10000000149011612, so the dump check below shows
    // that the float's own form is written.
    row.ratio = 0.1f;
    row.kind = EJsonTestKind::None;
    row.weights = {0.3f, 2.0f};
    row.grid = {{4, 5}};
    row.rewards = {{8, 0.7f}};
    const Json json = WriteJson(row);

    std::vector<std::string> keys;
    // The ordered JSON type keeps insertion order. A default nlohmann::json would sort the keys
    // and lose the declaration order.
    for (const auto& item : json.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "visible", "ratio", "scale", "small", "big", "kind", "ids",
                                              "paths", "weights", "grid", "reward", "rewards"}));
    EXPECT_EQ(json["kind"], 0);
    EXPECT_EQ(json["ratio"].dump(), "0.1");  // the float's own shortest form
    EXPECT_EQ(json["weights"].dump(), "[0.3,2.0]");

    JsonTestRow readBack;
    // The defaults already hold {1, 2}, the same as the written row. Clearing them proves that the
    // values come from the JSON.
    readBack.ids.clear();
    // Going through dump and parse tests the text form as well, so any float that lost precision
    // in print would break the equality.
    ReadJson(Json::parse(json.dump()), readBack);
    EXPECT_EQ(readBack, row);
}

TEST(JsonFields, HandlesWideStructs)
{
    JsonTestWide wide;
    // Keys from the start, the late middle and the very end of the list show that the fields are
    // handled through to the last one.
    ReadJson(Json::parse(R"({"f01": 1, "f25": 25, "f30": 30})"), wide);
    EXPECT_EQ(wide.f01, 1);
    EXPECT_EQ(wide.f25, 25);
    EXPECT_EQ(wide.f30, 30);
    // Fields still at zero are written too, so the object has all 30 keys and not just the three
    // that were set.
    EXPECT_EQ(WriteJson(wide).size(), 30u);
}

namespace {

// Position and rect have distinctive defaults, so a partly applied vector would be noticed.
struct JsonTestPlacement {
    glm::vec2 range{0.f, 0.f};
    glm::vec3 position{0.f, 1.07f, 4.5f};
    glm::vec4 rect{37.f, 37.f, 482.0402f, 242.4402f};
    glm::ivec2 cell{1, 2};
};
JSON_FIELDS(JsonTestPlacement, range, position, rect, cell);

}  // namespace

TEST(JsonFields, GlmVectorsAreArraysOfExactlyTheirComponentCount)
{
    LogCapture log;
    JsonTestPlacement placement;
    // Position has two of its three components and rect has text in its fourth place. Both are
    // refused as a whole, so rect does not take over the valid 1, 2 and 3.
    ReadJson(Json::parse(R"({"range": [0.8, 0.2], "position": [1, 2], "rect": [1, 2, 3, "x"], "cell": [4, 5]})"),
        placement);
    EXPECT_EQ(placement.range, glm::vec2(0.8f, 0.2f));
    EXPECT_EQ(placement.position, glm::vec3(0.f, 1.07f, 4.5f)) << "too few components keep the value";
    EXPECT_EQ(placement.rect, glm::vec4(37.f, 37.f, 482.0402f, 242.4402f)) << "a bad component keeps the value";
    EXPECT_EQ(placement.cell, glm::ivec2(4, 5));
    // The warning states the required count. Each refused vector is reported once, not once per
    // component.
    EXPECT_EQ(log.CountContaining("an array of 3 items that are each a number"), 1);
    EXPECT_EQ(log.CountContaining("rect"), 1);

    // Whole floats keep a decimal point, as in 37.0, while the integer vector prints as [1,2].
    // 1.07 and 482.0402 come out in the float's shortest form.
    EXPECT_EQ(WriteJson(JsonTestPlacement{}).dump(),
        R"({"range":[0.0,0.0],"position":[0.0,1.07,4.5],"rect":[37.0,37.0,482.0402,242.4402],"cell":[1,2]})");
}
