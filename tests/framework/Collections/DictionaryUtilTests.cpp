/*
 * Checks how the map helpers treat repeated, missing and absent keys, and how they visit entries.
 * Create turns a list into a map through a key selector and an optional value selector; the other
 * helpers read, add to or walk an existing map. The main distinction to preserve is that a plain
 * read leaves the map unchanged while the GetOrAdd calls store what they return.
 */
#include "framework/Collections/DictionaryUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Nuvo::Core;

namespace {

struct Module {
    std::string type;
    int id = 0;
};

TEST(DictionaryUtil, CreateKeepsTheFirstValueOfARepeatedKeyAndSkipsMissingKeys)
{
    const std::vector<Module> modules{{"A", 1}, {"B", 2}, {"A", 3}, {"", 4}};
    // The two branches have different types, and the conditional converts nullopt to the optional
    // string that the selector returns.
    const auto noKeyForEmpty = [](const Module& m) { return m.type.empty() ? std::nullopt : std::optional(m.type); };

    const auto byType = DictionaryUtil::Create(modules, noKeyForEmpty);
    ASSERT_EQ(byType.size(), 2u);
    EXPECT_EQ(byType.at("A").id, 1);
    EXPECT_EQ(byType.at("B").id, 2);

    // Only "A" and "B" remain of four modules: one repeats a key and one has none.
    const auto ids = DictionaryUtil::Create(modules, noKeyForEmpty, [](const Module& m) { return m.id * 10; });
    EXPECT_EQ(ids.at("A"), 10);
    EXPECT_EQ(ids.size(), 2u);
}

TEST(DictionaryUtil, ReadsAndAddsWithDefaultsOrNewValues)
{
    std::map<std::string, int> counts{{"a", 1}};
    EXPECT_EQ(DictionaryExtensions::GetValue(counts, "a"), 1);
    EXPECT_EQ(DictionaryUtil::GetValue(counts, "missing"), 0);
    EXPECT_FALSE(counts.contains("missing")) << "a read adds nothing";
    EXPECT_EQ(DictionaryUtil::GetOrAddDefaultValue(counts, "b"), 0);
    EXPECT_TRUE(counts.contains("b"));

    std::map<std::string, std::shared_ptr<Module>> modules;
    EXPECT_EQ(DictionaryUtil::GetOrAddDefaultValue(modules, "none"), nullptr);
    const std::shared_ptr<Module> made = DictionaryUtil::GetOrAddNewValue(modules, "new");
    ASSERT_NE(made, nullptr);
    // Shared pointers compare by address, so this proves that the second call returned the same
    // object and did not make an equal one.
    EXPECT_EQ(DictionaryUtil::GetOrAddNewValue(modules, "new"), made) << "the stored value is kept";

    std::vector<std::string> seen;
    // These loops run after "b" was added above with 0, which is why it appears among the entries.
    DictionaryUtil::ForEach(counts, [&](const std::string& key, int value) { seen.push_back(key + std::to_string(value)); });
    DictionaryUtil::ForEach(counts, [&](int value) { seen.push_back(std::to_string(value)); });
    DictionaryUtil::ForEach(counts, std::function<void(int)>());
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b0", "1", "0"}));
}

}  // namespace
