/*
 * Covers the small collection helpers together: building and reading maps, filling lists and
 * drawing random items, and turning text into enum values. The cases concentrate on the edges,
 * namely repeated or missing keys, empty lists, negative counts and text that does not parse. Each
 * test stands alone and shares only the Module type.
 */
#include "TestWorld.h"
#include "framework/Collections/DictionaryUtil.h"
#include "framework/Collections/EnumUtil.h"
#include "framework/Collections/ListUtil.h"
#include "framework/Common/LogLevel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Nuvo::Core;
using Nuvo::Common::LogLevel;

namespace {

// Sample value with a key that may be empty; its defaults also let GetOrAddNewValue make one
// without arguments.
struct Module {
    std::string type;
    int id = 0;
};

TEST(DictionaryUtil, CreateKeepsTheFirstValueOfARepeatedKeyAndSkipsMissingKeys)
{
    const std::vector<Module> modules{{"A", 1}, {"B", 2}, {"A", 3}, {"", 4}};
    // Returning nullopt is how a key selector says that an item has no key. Module 4 has an empty
    // type and is therefore left out of the map.
    const auto noKeyForEmpty = [](const Module& m) { return m.type.empty() ? std::nullopt : std::optional(m.type); };

    const auto byType = DictionaryUtil::Create(modules, noKeyForEmpty);
    ASSERT_EQ(byType.size(), 2u);
    // Modules 1 and 3 share the key "A"; the earlier one stays and the later is dropped without an
    // error.
    EXPECT_EQ(byType.at("A").id, 1);
    EXPECT_EQ(byType.at("B").id, 2);

    // The third argument picks the stored value. The first "A" still wins, so 1 * 10 = 10 is kept
    // and not 30.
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
    // Unlike GetValue, this stores the default under the missing key, so the map grows.
    EXPECT_EQ(DictionaryUtil::GetOrAddDefaultValue(counts, "b"), 0);
    EXPECT_TRUE(counts.contains("b"));

    std::map<std::string, std::shared_ptr<Module>> modules;
    // The default of a shared_ptr is null, whereas GetOrAddNewValue below makes a real Module.
    EXPECT_EQ(DictionaryUtil::GetOrAddDefaultValue(modules, "none"), nullptr);
    const std::shared_ptr<Module> made = DictionaryUtil::GetOrAddNewValue(modules, "new");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(DictionaryUtil::GetOrAddNewValue(modules, "new"), made) << "the stored value is kept";

    std::vector<std::string> seen;
    // By now the map holds a = 1 and b = 0, and std::map visits keys in order. The callback may
    // take key and value or the value alone, giving "a1", "b0" and then "1", "0".
    DictionaryUtil::ForEach(counts, [&](const std::string& key, int value) { seen.push_back(key + std::to_string(value)); });
    DictionaryUtil::ForEach(counts, [&](int value) { seen.push_back(std::to_string(value)); });
    // An empty std::function has to be skipped; calling it would throw std::bad_function_call.
    DictionaryUtil::ForEach(counts, std::function<void(int)>());
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b0", "1", "0"}));
}

TEST(ListUtil, CreatesCopiesAndDrawsItems)
{
    TestWorld world;
    EXPECT_EQ(ListUtil::Create(3, std::string("x")), (std::vector<std::string>{"x", "x", "x"}));
    // A negative count yields an empty list, not an error.
    EXPECT_TRUE(ListUtil::CreateArray(-1, 5).empty());
    // With nothing to draw the result is nullopt, so callers must check it before dereferencing.
    EXPECT_EQ(ListUtil::GetRandomItem(std::vector<int>{}), std::nullopt);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ListUtil::GetRandomItem(std::vector<int>{7}), 7);
    }
    std::vector<bool> drawn(4, false);
    // With even draws, the chance that a given one of the four values is missed 200 times is
    // 0.75^200, about 1e-25, so the test does not depend on luck.
    for (int i = 0; i < 200; ++i) {
        drawn[static_cast<std::size_t>(*ListUtil::GetRandomItem(std::vector<int>{0, 1, 2, 3}))] = true;
    }
    EXPECT_EQ(drawn, std::vector<bool>(4, true));
}

TEST(EnumUtil, ParsesNamesAndNumbersAndFallsBackToZero)
{
    struct Case {
        const char* text;
        bool parsed;
        LogLevel value;
    };
    // Names are case-sensitive, numbers may carry one plus sign, and trailing characters spoil a
    // number: "+1" gives Info, while "+-1" and "2x" fail.
    for (const Case& c : std::vector<Case>{{"Warning", true, LogLevel::Warning},
                                           {"warning", false, LogLevel::Verbose},
                                           {"3", true, LogLevel::Error},
                                           {"+1", true, LogLevel::Info},
                                           {"+-1", false, LogLevel::Verbose},
                                           {"2x", false, LogLevel::Verbose},
                                           {"", false, LogLevel::Verbose}}) {
        // Starts as Error, not Verbose, so a failed parse passes only if it really overwrites the
        // output with the zero member.
        LogLevel value = LogLevel::Error;
        EXPECT_EQ(EnumExtensions::ToEnum(c.text, value), c.parsed) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

}  // namespace
