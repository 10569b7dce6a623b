/*
 * Checks the enums that NAMED_ENUM generates: their numeric values, the conversion to text and
 * back with ToString and TryParse, and the member list from EnumMembers. Two enums are declared,
 * one at global scope and one in a namespace, both with gaps in their values. The last test feeds
 * each listed name through TryParse and each value through ToString, so the three views have to
 * agree.
 */
#include "engine/core/NamedEnum.h"

#include <gtest/gtest.h>

#include <vector>

NAMED_ENUM(ENamedEnumTestItem, (Environment, 0), (Model, 1), (Cloth, 2), (MaxType, 11), (Photo_Pose, 12));

namespace named_enum_test {
// Twenty members with a gap, declared inside a namespace.
NAMED_ENUM(EStory, (None, 0), (A1, 1), (A2, 2), (A3, 3), (A4, 4), (A5, 5), (A6, 6), (A7, 7), (A8, 8), (A9, 9),
           (A10, 10), (A11, 11), (A12, 12), (A13, 13), (A14, 14), (A15, 15), (SwanLake, 16), (B1, 20), (B2, 21),
           (Last, -1));
}  // namespace named_enum_test

TEST(NamedEnum, DeclaresMembersWithTheirValues)
{
    static_assert(static_cast<int>(ENamedEnumTestItem::Photo_Pose) == 12);
    static_assert(static_cast<int>(named_enum_test::EStory::Last) == -1);
    EXPECT_EQ(static_cast<int>(ENamedEnumTestItem::MaxType), 11);
}

TEST(NamedEnum, ToStringGivesTheMemberNameOrTheNumber)
{
    EXPECT_EQ(ToString(ENamedEnumTestItem::Environment), "Environment");
    EXPECT_EQ(ToString(ENamedEnumTestItem::Photo_Pose), "Photo_Pose");
    EXPECT_EQ(ToString(named_enum_test::EStory::SwanLake), "SwanLake");  // found through the enum's namespace
    // The value 5 lies in the gap between Cloth (2) and MaxType (11), so it has no name and the
    // number itself is printed.
    EXPECT_EQ(ToString(static_cast<ENamedEnumTestItem>(5)), "5");
}

TEST(NamedEnum, TryParseAcceptsExactNamesOnly)
{
    struct Case {
        std::string text;
        bool parsed;
        ENamedEnumTestItem expected;
    };
    for (const Case& c : std::vector<Case>{{"Cloth", true, ENamedEnumTestItem::Cloth},
                                           {"Photo_Pose", true, ENamedEnumTestItem::Photo_Pose},
                                           {"cloth", false, ENamedEnumTestItem::MaxType},
                                           {"Cloth ", false, ENamedEnumTestItem::MaxType},
                                           {"2", false, ENamedEnumTestItem::MaxType},
                                           {"", false, ENamedEnumTestItem::MaxType}}) {
        // Starts at a value that no successful case expects, so a parse that fails but still
        // writes would show up.
        ENamedEnumTestItem value = ENamedEnumTestItem::MaxType;
        EXPECT_EQ(TryParse(c.text, value), c.parsed) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;  // a failed parse leaves the value alone
    }
}

TEST(NamedEnum, MembersListsEveryMemberInDeclarationOrder)
{
    const auto& members = EnumMembers<named_enum_test::EStory>();
    ASSERT_EQ(members.size(), 20u);
    EXPECT_EQ(members.front().name, "None");
    // Last has the lowest value, -1, yet comes at the end because the order is that of
    // declaration, not of value.
    EXPECT_EQ(members.back().value, named_enum_test::EStory::Last);
    for (const auto& member : members) {
        named_enum_test::EStory parsed{};
        ASSERT_TRUE(TryParse(member.name, parsed)) << member.name;
        EXPECT_EQ(parsed, member.value);
        EXPECT_EQ(ToString(member.value), member.name);
    }
}
