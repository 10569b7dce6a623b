/*
 * Checks that the dictionary turns its key and value lists into map entries after loading and
 * rebuilds the lists before saving, directly and through JSON.
 */
#include "TestWorld.h"
#include "framework/Values/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>

using namespace Nuvo::Core;

namespace {

using Counts = std::unordered_map<std::string, int>;

TEST(SerializableDictionary, LoadsThePairsOfEqualPositions)
{
    SerializableDictionary<std::string, int> dict;
    dict.keys = {"a", "b", "c"};
    // One value short: pairs are made by position, so "c" has no partner and two entries remain.
    dict.values = {1, 2};
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.at("b"), 2);

    dict["z"] = 26;
    dict.OnBeforeSerialize();
    ASSERT_EQ(dict.keys.size(), 3u);
    ASSERT_EQ(dict.values.size(), 3u);
    // An unordered map has no fixed order, so each key is checked against the value at its own
    // index.
    for (std::size_t i = 0; i < dict.keys.size(); ++i) {
        EXPECT_EQ(dict.at(dict.keys[i]), dict.values[i]);
    }
}

TEST(SerializableDictionary, RoundTripsThroughTheEngineJson)
{
    TestWorld world;
    SerializableDictionary<std::string, int> dict;
    dict["gold"] = 5;
    dict["silver"] = 3;
    SerializableDictionary<std::string, int> loaded;
    ReadJson(WriteJson(dict), loaded);
    // The casts compare the map entries alone, leaving the two lists out.
    EXPECT_EQ(static_cast<const Counts&>(loaded), static_cast<const Counts&>(dict));

    ReadJson(nlohmann::ordered_json::parse(R"({"keys": ["a"], "values": ["not a number"]})"), loaded);
    EXPECT_TRUE(world.Log().Contains("SerializableDictionary")) << "a wrong-typed list is reported";
}

}  // namespace
