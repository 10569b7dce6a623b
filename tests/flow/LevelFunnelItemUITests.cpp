/*
 * Verifies how one node of the level strip is drawn. The fixture builds a complete node and binds
 * an item to its parts by name; the tests then draw it either from an icon name or from a game
 * type, and read back which icons are active, the number text, and the background's size and
 * colour. The same item is drawn repeatedly within a test, so each draw must also undo what the
 * previous one left.
 */
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelItemUI.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class LevelFunnelItemUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameObject& parent = GameObject::CreateUI("Strip");
        node = &BuildLevelFunnelNode(parent.GetTransform(), "Node1", Vector2(0.f));
        item = LevelFunnelItemUI::FromNode(*node);
    }

    // The kinds whose icon is shown, in kind order.
    std::vector<ELevelNodeKind> ShownIcons() const
    {
        // Dereferences every icon, so it needs a node that has all its parts.
        std::vector<ELevelNodeKind> shown;
        for (const auto& member : EnumMembers<ELevelNodeKind>()) {
            if (item.Icon(member.value)->IsActiveSelf()) {
                shown.push_back(member.value);
            }
        }
        return shown;
    }
    static float BgSize(const Handle<GameObject>& bg) { return bg->GetRectTransform()->GetSizeDelta().x; }
    // Compares as 8-bit colour, so small float differences do not matter. It reads the number's
    // background even when another icon is the one shown.
    Color32 NumberBgColor() const { return Color32::FromColor(item.m_levelNumBg->GetComponent<Graphic>()->GetColor()); }

    // Declared first so that it is constructed before the other members and destroyed after them.
    TestWorld world;
    GameObject* node = nullptr;
    LevelFunnelItemUI item;
};

}  // namespace

TEST_F(LevelFunnelItemUITest, ABuiltNodeHasEveryPartByNameAndShowsOnlyItsNumber)
{
    for (const auto& member : EnumMembers<ELevelNodeKind>()) {
        const ELevelNodeKind kind = member.value;
        ASSERT_TRUE(item.Icon(kind)) << ToString(kind);
        ASSERT_TRUE(item.Bg(kind)) << ToString(kind);
        ASSERT_TRUE(item.OutLine(kind)) << ToString(kind);
        // The kind's text is part of three object names, so for School they are LevelSchool,
        // Image_Bg_School and Image_OutLine_School. Renaming a kind therefore means renaming its
        // objects too.
        EXPECT_EQ(item.Icon(kind)->GetName(), "Level" + ToString(kind));
        EXPECT_EQ(item.Bg(kind)->GetName(), "Image_Bg_" + ToString(kind));
        EXPECT_EQ(item.OutLine(kind)->GetName(), "Image_OutLine_" + ToString(kind));
    }
    ASSERT_TRUE(item.m_num);
    EXPECT_EQ(item.m_num->GetGameObject().GetName(), "Level");
    // Equal ids show that the accessor and the named field refer to the same object.
    EXPECT_EQ(item.m_levelSwanLakeOutLine.Id(), item.OutLine(ELevelNodeKind::SwanLake).Id()) << "accessors name the fields";
    EXPECT_EQ(ShownIcons(), std::vector<ELevelNodeKind>{ELevelNodeKind::Num});
}

TEST_F(LevelFunnelItemUITest, ANodeWithoutPartsIsLeftAloneByTheDrawing)
{
    GameObject& bare = GameObject::CreateUI("Bare");
    LevelFunnelItemUI empty = LevelFunnelItemUI::FromNode(bare);
    EXPECT_FALSE(empty.m_levelNum);
    EXPECT_FALSE(empty.m_num);
    // Nothing is expected afterwards: the test passes if both drawing calls get by with unset
    // handles.
    empty.SetLevelByIconName("icon_school", true, true);
    empty.SetLevelByGameType(EGameType::Make_Shoe, 4, true, false);
}

TEST_F(LevelFunnelItemUITest, AnIconNameShowsItsKindWithBackgroundWhenReachedAndOutlineWhenCurrent)
{
    struct Case {
        const char* icon;
        // Empty when the name matches no kind; then no icon may be shown at all, not even the
        // number.
        std::optional<ELevelNodeKind> kind;
        bool reached;
        bool current;
    };
    // The match is exact about the space: "icon_swan lake" is known, while "icon_swanlake" is not.
    const Case cases[] = {
        {"icon_swan lake", ELevelNodeKind::SwanLake, true, true},   {"icon_school", ELevelNodeKind::School, true, false},
        {"icon_romeo", ELevelNodeKind::Romeo, false, false},        {"icon_poster", ELevelNodeKind::Poster, true, true},
        {"icon_screen", ELevelNodeKind::Screen, false, false},      {"icon_giselle", ELevelNodeKind::Giselle, true, false},
        {"icon_cinderella", ELevelNodeKind::Cinderella, true, true}, {"icon_nutcracker", ELevelNodeKind::Nutcracker, false, false},
        {"icon_swanlake", std::nullopt, true, true},                 {"icon_shoe", std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        item.SetLevelByIconName(c.icon, c.reached, c.current);
        const std::vector<ELevelNodeKind> expected = c.kind ? std::vector<ELevelNodeKind>{*c.kind} : std::vector<ELevelNodeKind>{};
        EXPECT_EQ(ShownIcons(), expected) << c.icon << ": the number and every other icon hide";
        // The colour follows the current flag alone, also for a name without a kind.
        EXPECT_EQ(NumberBgColor(), c.current ? LevelFunnelItemUI::CurrentColor : LevelFunnelItemUI::OtherColor) << c.icon;
        if (c.kind) {
            EXPECT_EQ(item.Bg(*c.kind)->IsActiveSelf(), c.reached) << c.icon;
            EXPECT_EQ(item.OutLine(*c.kind)->IsActiveSelf(), c.current) << c.icon;
            // The size depends on being current and not on being reached: School is reached but
            // not current and stays at 55, while Poster is both and gets 74.
            EXPECT_EQ(BgSize(item.Bg(*c.kind)), c.current ? 74.f : 55.f) << c.icon;
        }
    }
}

TEST_F(LevelFunnelItemUITest, WithoutAnIconTheGameTypePicksTheIconAndTheNumberIsWritten)
{
    struct Case {
        EGameType type;
        // Each row here must name a kind, because the loop dereferences it unchecked.
        std::optional<ELevelNodeKind> kind;
    };
    const Case cases[] = {
        {EGameType::Pose, ELevelNodeKind::Num},          {EGameType::Make_Shoe, ELevelNodeKind::Shoe},
        {EGameType::Rotate, ELevelNodeKind::Rotate},     {EGameType::Dance, ELevelNodeKind::Dance},
        {EGameType::Take_Photo, ELevelNodeKind::Screen},
    };
    int level = 10;
    for (const Case& c : cases) {
        // Levels run from 11 to 15, so each expected text differs from the one the previous case
        // wrote.
        ++level;
        item.SetLevelByGameType(c.type, level, true, true);
        EXPECT_EQ(ShownIcons(), std::vector<ELevelNodeKind>{*c.kind}) << ToString(c.type);
        // The number is written even when the icon shown is not the number.
        EXPECT_EQ(item.m_num->GetText(), std::to_string(level)) << ToString(c.type);
        EXPECT_TRUE(item.Bg(*c.kind)->IsActiveSelf()) << ToString(c.type);
        EXPECT_TRUE(item.OutLine(*c.kind)->IsActiveSelf()) << ToString(c.type);
        EXPECT_EQ(BgSize(item.Bg(*c.kind)), 74.f) << ToString(c.type);
    }

    // A ballet row without an icon only gets its number: what was drawn before stays.
    item.SetLevelByGameType(EGameType::Giselle, 20, false, false);
    EXPECT_EQ(item.m_num->GetText(), "20");
    // Screen is left over from the last case, Take_Photo. The number and its background colour do
    // change, as the checks around this one show.
    EXPECT_EQ(ShownIcons(), std::vector<ELevelNodeKind>{ELevelNodeKind::Screen});
    EXPECT_EQ(NumberBgColor(), LevelFunnelItemUI::OtherColor);
}

TEST_F(LevelFunnelItemUITest, ANumberNodeNotReachedHidesItsBackgroundAndSizesItSmall)
{
    // Draws the node fully first, so the second call has something to undo: background and outline
    // go off and the size drops from 74 to 55.
    item.SetLevelByGameType(EGameType::Pose, 7, true, true);
    item.SetLevelByGameType(EGameType::Pose, 8, false, false);
    EXPECT_FALSE(item.m_levelNumBg->IsActiveSelf());
    EXPECT_FALSE(item.m_levelNumOutLine->IsActiveSelf());
    EXPECT_EQ(BgSize(item.m_levelNumBg), 55.f);
    EXPECT_EQ(NumberBgColor(), LevelFunnelItemUI::OtherColor);
}
