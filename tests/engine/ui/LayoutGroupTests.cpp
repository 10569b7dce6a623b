/*
 * Checks where the row, column and grid layout groups put their children, and at what size.
 * Container makes a fixed parent with plain children; a test adds a group to it, sets it up, lets
 * the layout run through Step or ForceRebuild, and reads the result with BottomLeft and Size. The
 * container's corner sits at the screen's origin, so world positions can be read as positions
 * inside the container, with y growing upwards.
 */
#include "MathAssertions.h"
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

namespace {

class LayoutFixture : public ::testing::Test {
protected:
    TestWorld world;
    // Declared after the world because members are initialised in that order and the canvas is
    // created in it.
    Canvas& canvas = MakeTestCanvas("Canvas");

    // A 400 x 300 container at the screen's bottom-left with `count` 100 x 50 children.
    GameObject& Container(int count)
    {
        GameObject& container = MakeBox(canvas.GetTransform(), "Container", {0.f, 0.f}, {400.f, 300.f}).GetGameObject();
        for (int i = 0; i < count; ++i) {
            GameObject::CreateUI("Item" + std::to_string(i), &container.GetTransform())
                .GetRectTransform()
                ->SetSizeDelta({100.f, 50.f});
        }
        return container;
    }
    static Vector3 BottomLeft(GameObject& container, int child)
    {
        // The cast is to a reference, so a child without a RectTransform throws instead of giving
        // a null pointer. Corner 0 is the bottom left.
        return dynamic_cast<RectTransform&>(*container.GetTransform().GetChild(child)).GetWorldCorners()[0];
    }
    static Vector2 Size(GameObject& container, int child)
    {
        return dynamic_cast<RectTransform&>(*container.GetTransform().GetChild(child)).GetRect().Size();
    }
};

}  // namespace

TEST_F(LayoutFixture, HorizontalGroupPlacesChildrenInARow)
{
    GameObject& container = Container(3);
    auto& group = container.AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({10.f, 10.f, 20.f, 20.f});
    group.SetSpacing(5.f);
    group.SetChildForceExpand(false, false);
    group.SetChildAlignment(ETextAnchor::UpperLeft);
    world.Step();
    // x is the left padding of 10; y is 300 - 20 of padding - 50 of height = 230. The next child
    // follows after 100 + 5, at 115.
    EXPECT_TRUE(VectorsNear(BottomLeft(container, 0), {10.f, 230.f, 0.f}));
    EXPECT_TRUE(VectorsNear(BottomLeft(container, 1), {115.f, 230.f, 0.f}));
    EXPECT_TRUE(VectorsNear(BottomLeft(container, 2), {220.f, 230.f, 0.f}));

    group.SetChildAlignment(ETextAnchor::MiddleCenter);
    world.Step();
    // The row is 3 x 100 + 2 x 5 = 310 wide in 380 of padded width, so it moves in by 35 to 45.
    // Vertically 260 - 50 = 210 is free, and half of it plus the padding of 20 gives 125.
    EXPECT_TRUE(VectorsNear(BottomLeft(container, 0), {45.f, 125.f, 0.f}));
}

TEST_F(LayoutFixture, ControlledAndExpandedChildrenShareTheSpace)
{
    GameObject& container = Container(2);
    auto& group = container.AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(20.f);
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, true);
    world.Step();
    // One gap of 20 leaves 380 for two children, so both get 190 and the full height of 300,
    // whatever size they were given in Container.
    EXPECT_EQ(Size(container, 0), Vector2(190.f, 300.f));
    EXPECT_TRUE(VectorsNear(BottomLeft(container, 1), {210.f, 0.f, 0.f}));
}

TEST_F(LayoutFixture, VerticalGroupStacksFromTheTopAndSkipsInactiveChildren)
{
    GameObject& container = Container(3);
    auto& group = container.AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpand(false, false);
    // The middle child is switched off before the layout runs, so the third one must take the
    // second place, at 300 - 2 x 50 = 200, without a gap.
    container.GetTransform().GetChild(1)->GetGameObject().SetActive(false);
    world.Step();
    EXPECT_TRUE(VectorsNear(BottomLeft(container, 0), {0.f, 250.f, 0.f}));
    EXPECT_TRUE(VectorsNear(BottomLeft(container, 2), {0.f, 200.f, 0.f}));
}

TEST_F(LayoutFixture, GridFillsRowsFromItsStartCorner)
{
    struct Case {
        GridLayoutGroup::ECorner corner;
        GridLayoutGroup::EConstraint constraint;
        int count;
        Vector3 fourthBottomLeft;
    };
    // Child 3 is checked as it separates the cases. In 400 pixels three columns of 120 with gaps
    // of 10 fit, so it opens the second row at y = 300 - 50 - 10 - 50 = 190; with two columns it
    // lands in the second one, at x = 130. From the lower right, the 380 x 110 block stays at the
    // container's top left but fills from its own lower right, giving 2 x 130 = 260 and 250.
    for (const Case& c : std::vector<Case>{
             {GridLayoutGroup::ECorner::UpperLeft, GridLayoutGroup::EConstraint::Flexible, 0, {0.f, 190.f, 0.f}},
             {GridLayoutGroup::ECorner::UpperLeft, GridLayoutGroup::EConstraint::FixedColumnCount, 2, {130.f, 190.f, 0.f}},
             {GridLayoutGroup::ECorner::LowerRight, GridLayoutGroup::EConstraint::FixedColumnCount, 3, {260.f, 250.f, 0.f}},
         }) {
        GameObject& container = Container(5);
        auto& grid = container.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({120.f, 50.f});
        grid.SetSpacing({10.f, 10.f});
        // The count of 0 in the flexible case is just a filler and is not passed on.
        if (c.constraint != GridLayoutGroup::EConstraint::Flexible) {
            grid.SetConstraint(c.constraint, c.count);
        }
        grid.SetStartCorner(c.corner);
        // Lays the container out at once, so the checks need no world step.
        LayoutRebuilder::ForceRebuild(*container.GetRectTransform());
        EXPECT_EQ(Size(container, 3), Vector2(120.f, 50.f));
        EXPECT_TRUE(VectorsNear(BottomLeft(container, 3), c.fourthBottomLeft)) << static_cast<int>(c.corner);
        // The cases share one world, so the finished container is switched off before the next one
        // is built in the same place.
        container.SetActive(false);
    }
}
