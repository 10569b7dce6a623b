/*
 * Checks the optional wrappers of OptionalValue.h: an in-use flag gates reading and writing, and
 * decides equality before the held values are looked at. The warnings for refused access are read
 * from the log of a TestWorld, so that test creates the world before it touches a wrapper.
 * Equality is run from a table and then with null pointers, and sprites get their own test because
 * they compare by object and not by content.
 */
#include "TestWorld.h"
#include "framework/Values/OptionalValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Nuvo::Core;

namespace {

TEST(OptionalValue, ReadsAndWritesOnlyWhileInUse)
{
    TestWorld world;
    OptionalInt unused;
    EXPECT_FALSE(unused.InUse());
    EXPECT_EQ(unused.Value(), 0);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Warning, "OptionalInt: NOT in use!"));
    unused.SetValue(5);
    // Two by now: the refused read logged one and the refused write the other.
    EXPECT_EQ(world.Log().CountContaining("OptionalInt: NOT in use!"), 2);
    unused.SetInUse(true);
    EXPECT_EQ(unused.Value(), 0) << "the refused write changed nothing";
    unused.SetValue(5);
    EXPECT_EQ(unused.Value(), 5);

    OptionalVector3 position(Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(position.ToString(), "InUse: True, Value: (1, 2, 3)");
    EXPECT_EQ(OptionalString().ToString(), "InUse: False, Value: ");
    EXPECT_EQ(OptionalColor(Color(1.f, 0.f, 0.f)).ToString(), "InUse: True, Value: RGBA(1, 0, 0, 1)");
    EXPECT_EQ(OptionalLayerMask(256).Value(), 256);
}

TEST(OptionalValue, EqualityLooksAtUseThenNoneThenTheValues)
{
    struct Case {
        const char* name;
        OptionalString a, b;
        bool equal;
    };
    // The text is written while in use and the flag dropped afterwards, since a write to an unused
    // wrapper is refused. That leaves a stored "x" which equality has to ignore.
    OptionalString unusedWithText;
    unusedWithText.SetInUse(true);
    unusedWithText.SetValue("x");
    unusedWithText.SetInUse(false);
    const std::vector<Case> cases{
        {"neither in use, whatever they hold", OptionalString(), unusedWithText, true},
        {"one in use, one not", OptionalString("x"), OptionalString(), false},
        {"both none", OptionalString(std::nullopt), OptionalString(std::nullopt), true},
        {"none and a text", OptionalString(std::nullopt), OptionalString("x"), false},
        {"none and the empty text", OptionalString(std::nullopt), OptionalString(""), false},
        {"same text", OptionalString("x"), OptionalString("x"), true},
        {"other text", OptionalString("x"), OptionalString("y"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.ValueIsEquals(&c.b), c.equal) << c.name;
        // The static form gets the operands swapped, so each row also proves that the order does
        // not matter.
        EXPECT_EQ(OptionalString::ValueIsEquals(&c.b, &c.a), c.equal) << c.name;
    }
    const OptionalFloat half(0.5f);
    EXPECT_FALSE(half.ValueIsEquals(nullptr));
    EXPECT_TRUE(OptionalFloat::ValueIsEquals(nullptr, nullptr));
    EXPECT_FALSE(OptionalFloat::ValueIsEquals(nullptr, &half));
    EXPECT_TRUE(half.ValueIsEquals(&half));
}

TEST(OptionalValue, SpritesCompareByIdentity)
{
    auto texture = std::make_shared<Texture2D>(2, 2);
    auto icon = Sprite::Create(texture);
    icon->SetName("icon");
    const OptionalSprite a(icon);
    const OptionalSprite same(icon);
    // Made from the same texture as the first sprite, so a comparison by texture would wrongly
    // call them equal.
    const OptionalSprite other(Sprite::Create(texture));
    const OptionalSprite none(nullptr);
    EXPECT_TRUE(a.ValueIsEquals(&same));
    EXPECT_FALSE(a.ValueIsEquals(&other));
    EXPECT_FALSE(a.ValueIsEquals(&none));
    EXPECT_TRUE(none.ValueIsEquals(&none));
    EXPECT_EQ(a.ToString(), "InUse: True, Value: icon");
    EXPECT_EQ(none.ToString(), "InUse: True, Value: ");
}

}  // namespace
