/*
 * Drives a scroll view that builds pages on demand and checks which pages exist at each offset.
 * The fixture's source makes, names and destroys the pages; naming a page after its index lets
 * Shown() read back what is built, and Meeting() works out from the offset alone what should be. A
 * test first calls RefillCells, then drags, jumps or scrolls, and compares the two. The made and
 * returned counters show whether pages that left the view were given back.
 */
#include "TestWorld.h"
#include "sdk/scrollrect/IRecyclingItemSource.h"
#include "sdk/scrollrect/RecyclingScrollView.h"

#include "engine/input/InputInjector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Pages of given heights, made on request and destroyed when returned.
class PageSource final : public Component, public IRecyclingItemSource, public IRecyclingDataSource {
public:
    // The index must lie within heights, so a test that changes the total count has to supply at
    // least that many heights.
    GameObject* GetObject(int index) override
    {
        ++made;
        GameObject& page = GameObject::CreateUI("Page");
        page.GetRectTransform()->SetSizeDelta({400.f, heights[static_cast<std::size_t>(index)]});
        return &page;
    }
    void ReturnObject(Transform& cell) override
    {
        ++returned;
        // Deactivating first takes the page out of use at once, whenever the destruction itself
        // takes effect.
        cell.GetGameObject().SetActive(false);
        Object::Destroy(cell.GetGameObject());
    }
    // Shown() parses this name back with std::stoi, which throws for a cell that was not given its
    // data.
    void ProvideData(Transform& cell, int index) override { cell.GetGameObject().SetName(std::to_string(index)); }

    std::vector<float> heights;
    int made = 0;
    int returned = 0;
};

class RecyclingFixture : public ::testing::Test {
protected:
    static constexpr float PageHeight = 250.f;
    static constexpr int Pages = 50;
    // The greatest offset, where the last page meets the bottom of the view: 50 * 250 - 600 =
    // 11900.
    static constexpr float Hidden = Pages * PageHeight - 600.f;

    // Members are built in the order they are declared, so the world stands before the canvas,
    // view and source are created in it.
    TestWorld world;
    Canvas& canvas = MakeTestCanvas("Canvas");
    ScrollView& view = UiFactory().ScrollView(canvas.GetTransform(), "Map", {400.f, 600.f});
    RecyclingScrollView& pages = view.GetGameObject().AddComponent<RecyclingScrollView>();
    PageSource& source = GameObject::Create("Source").AddComponent<PageSource>();

    void SetUp() override
    {
        source.heights.assign(Pages, PageHeight);
        pages.SetItemSource(source);
        pages.SetDataSource(source);
        pages.SetTotalCount(Pages);
    }
    [[nodiscard]] float Offset() const { return pages.GetContent()->GetAnchoredPosition().y; }
    [[nodiscard]] std::vector<int> Shown() const
    {
        std::vector<int> shown;
        for (Transform* cell : pages.GetCells()) {
            shown.push_back(std::stoi(cell->GetGameObject().GetName()));
        }
        return shown;
    }
    // The pages that meet the viewport at the current offset.
    [[nodiscard]] std::vector<int> Meeting() const
    {
        std::vector<int> meeting;
        for (int i = 0; i < Pages; ++i) {
            const float top = static_cast<float>(i) * PageHeight;
            // The comparisons are strict, so a page that only touches an edge does not count: at
            // offset 250 page 0 ends at 250 and is out, and pages 1 to 3 are in.
            if (top + PageHeight > Offset() && top < Offset() + 600.f) {
                meeting.push_back(i);
            }
        }
        return meeting;
    }
};

}  // namespace

TEST_F(RecyclingFixture, RefillBuildsOnlyThePagesThatCoverTheView)
{
    pages.RefillCells(0, 0.f);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    // The content has the height of all 50 pages, 12500, though three are built.
    EXPECT_FLOAT_EQ(pages.GetContent()->GetRect().height, Pages * PageHeight);
    EXPECT_FLOAT_EQ(pages.GetCells()[2]->GetParent()->GetChildCount(), 3);
    EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(pages.GetCells()[2])->GetAnchoredPosition().y, -2.f * PageHeight);

    pages.RefillCells(10, 100.f);
    EXPECT_FLOAT_EQ(Offset(), 10.f * PageHeight + 100.f);
    EXPECT_EQ(Shown(), Meeting());
    // Offset 2600 needs pages 10 to 12, so the three pages of the first fill must all have gone
    // back.
    EXPECT_EQ(source.returned, 3);
}

TEST_F(RecyclingFixture, DraggingKeepsExactlyThePagesInViewAlive)
{
    pages.RefillCells();
    for (int drag = 0; drag < 6; ++drag) {
        world.Input().Drag({360.f, 400.f}, {360.f, 900.f}, 5);
        // The frames after each drag are checked one by one, so pages must also be exchanged
        // correctly while the view moves on or settles.
        for (int frame = 0; frame < 120; ++frame) {
            world.Step();
            ASSERT_EQ(Shown(), Meeting()) << "drag " << drag << " frame " << frame;
        }
    }
    EXPECT_GT(Offset(), 2000.f);
    // Pages made but not returned must be the ones shown; a surplus would be pages left behind.
    EXPECT_EQ(source.made - source.returned, static_cast<int>(Shown().size()));
}

TEST_F(RecyclingFixture, JumpToCellBuildsTheFillExtentAtOnce)
{
    pages.RefillCells();
    // The fill runs from 5000 to 6280 and page 25 starts at 6250, whereas the 600 units of the
    // view alone would end in page 22.
    pages.JumpToCell(20, 1280.f);
    EXPECT_FLOAT_EQ(Offset(), 20.f * PageHeight);
    const auto shown = Shown();
    EXPECT_EQ(shown.front(), 20);
    EXPECT_EQ(shown.back(), 25) << "1280 units from the top of page 20 reach into page 25";

    // Page 49 starts at 12250, beyond the greatest offset of 11900, so the jump stops there.
    pages.JumpToCell(Pages - 1, 1280.f);
    EXPECT_FLOAT_EQ(Offset(), Hidden) << "the last page cannot come to the top";
}

TEST_F(RecyclingFixture, ScrollsToACellWithinATimeOrAtASpeed)
{
    pages.RefillCells();
    pages.ScrollToCellWithinTime(40, 3.f);
    world.StepSeconds(1.5f);
    EXPECT_NEAR(Offset(), 40.f * PageHeight * 0.5f, PageHeight) << "half way at half time";
    EXPECT_TRUE(pages.IsScrolling());
    world.StepSeconds(1.6f);
    EXPECT_FALSE(pages.IsScrolling());
    EXPECT_FLOAT_EQ(Offset(), 40.f * PageHeight);
    EXPECT_EQ(Shown(), Meeting());

    // From 10000 to 7500 is 2500 units, half a second at this speed; the two steps together take
    // 0.75 s.
    pages.ScrollToCell(30, 5000.f);
    world.StepSeconds(0.25f);
    EXPECT_NEAR(Offset(), 40.f * PageHeight - 1250.f, 100.f) << "5000 units a second";
    world.StepSeconds(0.5f);
    EXPECT_FALSE(pages.IsScrolling());
    EXPECT_FLOAT_EQ(Offset(), 30.f * PageHeight);
}

TEST_F(RecyclingFixture, TheNormalisedPositionIsClamped)
{
    pages.RefillCells();
    // Position 0 is the bottom and 1 the top, so -3 is held at 0 and gives the greatest offset.
    pages.SetVerticalNormalizedPosition(-3.f);
    EXPECT_FLOAT_EQ(Offset(), Hidden);
    EXPECT_FLOAT_EQ(pages.GetVerticalNormalizedPosition(), 0.f);
    EXPECT_EQ(Shown(), Meeting());
    pages.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Offset(), Hidden * 0.5f);
}

TEST_F(RecyclingFixture, PagesOfTheirOwnHeightsAndAShrinkingCount)
{
    source.heights = {100.f, 700.f, 300.f, 50.f, 400.f};
    pages.SetTotalCount(5);
    pages.RefillCells();
    // Page 4 starts at 1150, but the content of 1550 allows an offset of no more than 950.
    pages.JumpToCell(4, 600.f);
    pages.UpdateBounds();
    EXPECT_FLOAT_EQ(pages.GetContent()->GetRect().height, 1550.f) << "every page measured";
    EXPECT_FLOAT_EQ(Offset(), 1550.f - 600.f);

    pages.SetTotalCount(2);
    for (int index : Shown()) {
        EXPECT_LT(index, 2);
    }
    pages.ClearCells();
    EXPECT_TRUE(pages.GetCells().empty());
    EXPECT_EQ(pages.GetTotalCount(), 0);
}

TEST_F(RecyclingFixture, ASourceThatIsGoneIsNotAskedAgain)
{
    pages.RefillCells();
    Object::Destroy(source.GetGameObject());
    // The step lets the destruction take effect before the view, still set to this source, is
    // asked to fill again.
    world.Step();
    pages.RefillCells(5, 0.f);
    world.Step(3);
    EXPECT_TRUE(pages.GetCells().empty());
}
