/*
 * Checks layout sizing on a box of 300 by 100: rows drive a column's height through a fitter, a
 * flexible row takes spare height, and a grid's cell count decides its number of rows. Each test
 * adds its components to the shared list object, and a layout pass, from a world step or a forced
 * rebuild, has to run before sizes are read.
 */
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

namespace {

class FitterFixture : public ::testing::Test {
protected:
    TestWorld world;
    Canvas& canvas = MakeTestCanvas("Canvas");
    // Built under canvas, so it has to be declared after it.
    GameObject& list = MakeBox(canvas.GetTransform(), "List", {0.f, 0.f}, {300.f, 100.f}).GetGameObject();

    LayoutElement& Row(const std::string& name, float preferredHeight)
    {
        GameObject& row = GameObject::CreateUI(name, &list.GetTransform());
        // The height of 10 differs from the preferred heights used here, so a row that ends up at
        // 80 was sized by the group.
        row.GetRectTransform()->SetSizeDelta({300.f, 10.f});
        auto& element = UiFactory().PreferredSize(row, {-1.f, preferredHeight});
        // Half the preferred height, so the two fit modes give different totals: a row of 50 has a
        // minimum of 25.
        element.SetMinHeight(preferredHeight / 2.f);
        return element;
    }
    [[nodiscard]] RectTransform& Rect() const { return *list.GetRectTransform(); }
};

}  // namespace

TEST_F(FitterFixture, AColumnGrowsToWhatItsRowsPreferAndLeavesOutIgnoredOnes)
{
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({0.f, 0.f, 5.f, 5.f});
    group.SetSpacing(10.f);
    group.SetChildControlSize(false, true);
    group.SetChildForceExpand(false, false);
    Row("A", 50.f);
    Row("B", 80.f);
    Row("Floating", 500.f).SetIgnoreLayout(true);
    auto& fitter = list.AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::EFitMode::PreferredSize);
    // The expected height is 5 + 50 + 10 + 80 + 5 = 150. The ignored row would otherwise add its
    // 500 and one more spacing.
    world.Step();
    EXPECT_FLOAT_EQ(Rect().GetRect().height, 5.f + 50.f + 10.f + 80.f + 5.f);
    EXPECT_FLOAT_EQ(Rect().GetRect().width, 300.f) << "the other axis is left alone";
    const auto* second = dynamic_cast<RectTransform*>(list.GetTransform().GetChild(1));
    EXPECT_FLOAT_EQ(second->GetRect().height, 80.f) << "a controlled row takes its preferred height";
    // The anchored position is that of the pivot, so height times pivot y is added to reach the
    // top edge. Y grows upwards, hence the negative result: -(5 + 50 + 10) = -65.
    const float secondTop = second->GetAnchoredPosition().y + 80.f * second->GetPivot().y;
    EXPECT_FLOAT_EQ(secondTop, -(5.f + 50.f + 10.f));

    // The same rows now count with their minimum heights: 5 + 25 + 10 + 40 + 5 = 85.
    fitter.SetVerticalFit(ContentSizeFitter::EFitMode::MinSize);
    world.Step();
    EXPECT_FLOAT_EQ(Rect().GetRect().height, 5.f + 25.f + 10.f + 40.f + 5.f);
}

TEST_F(FitterFixture, FlexibleRowsShareTheFreeSpaceByTheirShares)
{
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.SetChildControlSize(false, true);
    group.SetChildForceExpand(false, false);
    Row("Fixed", 20.f);
    Row("Grows", 20.f).SetFlexibleHeight(1.f);
    // Without a fitter the list keeps its height of 100. The rows prefer 20 each, and the
    // remaining 60 go to the one row with a flexible share: 20 + 60 = 80.
    world.Step();
    const auto* grows = dynamic_cast<RectTransform*>(list.GetTransform().GetChild(1));
    EXPECT_FLOAT_EQ(grows->GetRect().height, 80.f);
}

TEST_F(FitterFixture, AGridWithAFixedColumnCountFitsItsRows)
{
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100.f, 40.f});
    grid.SetSpacing({0.f, 10.f});
    grid.SetConstraint(GridLayoutGroup::EConstraint::FixedColumnCount, 3);
    // Seven cells in three columns fill two rows and start a third, so the height is 3 * 40 + 2 *
    // 10 = 140.
    for (int i = 0; i < 7; ++i) {
        GameObject::CreateUI("Cell" + std::to_string(i), &list.GetTransform());
    }
    auto& fitter = list.AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::EFitMode::PreferredSize);
    // Runs the layout at once, so no frame has to be stepped.
    LayoutRebuilder::ForceRebuild(Rect());
    EXPECT_FLOAT_EQ(Rect().GetRect().height, 3.f * 40.f + 2.f * 10.f);
}
