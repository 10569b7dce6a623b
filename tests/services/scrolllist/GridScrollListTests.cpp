/*
 * Checks how a grid list turns its constraint, count, paddings and spacing into rows, columns,
 * content size and cell positions, and what it does when no cell can fit. Each case builds its own
 * ListWorld, changes the grid settings before filling the list, and then reads back both the
 * grid's numbers and the screen rectangles of the shown cells. The last test renders a scrolled
 * grid and compares pixels, so it needs a graphics context and is skipped without one.
 */
#include "game/ListWorld.h"
#include "game/Screenshot.h"
#include "services/scrolllist/GridScrollList.h"

#include "engine/core/Format.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace UI::LoopScrollList;

namespace {
GridScrollList& GridOf(ListWorld& lw)
{
    // The list has to be of the Grid type and already filled; before that there is no grid engine
    // to return.
    auto* grid = dynamic_cast<GridScrollList*>(lw.list.ScrollList());
    assert(grid != nullptr);
    return *grid;
}

Color PixelAt(const Texture2D& screen, Vector2 point)
{
    // The casts drop the fraction, so a point picks the pixel it lies in and is not rounded to the
    // nearest one.
    return screen.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
}

float Difference(const Color& a, const Color& b)
{
    // Sums the three channel differences and leaves alpha out, so the limits used below are totals
    // over red, green and blue.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Vector2 TopLeftOf(const ListTestRow& row)
{
    // Screen y grows upwards: the rectangle's own y is its bottom edge and Max().y its top.
    const Rect rect = ListWorld::ScreenRect(row.GetGameObject());
    return {rect.x, rect.Max().y};
}
}  // namespace

TEST(GridScrollList, TheConstraintSetsTheRowsAndColumnsAndTheFillOrder)
{
    struct Case {
        EGridConstraint constraint;
        int count;
        int rows;
        int columns;
        Vector2 secondFromFirst;  // where row 1 sits from row 0
    };
    constexpr float BigW = ListWorld::CellSize.x + 10.f;
    constexpr float BigH = ListWorld::CellSize.y + 10.f;
    // With 25 items, 4 columns need 7 rows (6 full ones and a single cell), and 4 rows need 7
    // columns in the same way. The flexible grid ignores the 99 it was given, fits 3 columns and
    // so needs 9 rows.
    for (const Case& c : std::vector<Case>{
             {EGridConstraint::FIXED_COLUMN_COUNT, 4, 7, 4, {BigW, 0.f}},
             {EGridConstraint::FIXED_ROW_COUNT, 4, 4, 7, {0.f, -BigH}},
             {EGridConstraint::FLEXIBLE, 99, 9, 3, {BigW, 0.f}},
         }) {
        ListWorld lw(EScrollListType::Grid, {640.f, 1000.f});
        lw.view.SetHorizontal(true);
        // A reference into the list, so the count that a flexible grid writes back can be read
        // from it after the fill.
        GridLayoutSettings& settings = lw.list.m_gridLayoutSettings;
        settings = GridLayoutSettings{5.f, 5.f, 5.f, 5.f, 10.f, 10.f, c.constraint, c.count};
        lw.Fill(ListWorld::Rows(25));
        GridScrollList& grid = GridOf(lw);
        const std::string name = Format("constraint {0}", static_cast<int>(c.constraint));
        EXPECT_EQ(grid.RowCount(), c.rows) << name;
        EXPECT_EQ(grid.ColumnCount(), c.columns) << name;
        if (c.constraint == EGridConstraint::FLEXIBLE) {
            EXPECT_EQ(settings.constraintCount, 3) << "the fitted count is written back";
        } else {
            // Each column counts a cell plus a gap of 10. The last column has no gap after it,
            // hence - 10, and the two side paddings of 5 put 10 back.
            EXPECT_FLOAT_EQ(lw.Content().GetRect().width, static_cast<float>(c.columns) * BigW - 10.f + 10.f) << name;
        }
        EXPECT_FLOAT_EQ(lw.Content().GetRect().height, static_cast<float>(c.rows) * BigH - 10.f + 10.f) << name;
        ASSERT_NE(lw.Shown(0), nullptr) << name;
        ASSERT_NE(lw.Shown(1), nullptr) << name;
        // A fixed column count places the second item to the right of the first; a fixed row count
        // fills downwards, so its offset is negative in y.
        EXPECT_EQ(TopLeftOf(*lw.Shown(1)) - TopLeftOf(*lw.Shown(0)), c.secondFromFirst) << name;
        EXPECT_EQ(TopLeftOf(*lw.Shown(0)) - Vector2(lw.ViewportRect().x, lw.ViewportRect().Max().y), Vector2(5.f, -5.f))
            << name << ": the paddings";
    }
}

TEST(GridScrollList, AGridThatCanHoldNoCellLogsAndLaysOutNothing)
{
    struct Case {
        const char* name;
        EGridConstraint constraint;
        int count;
        float viewWidth;
        const char* cellTemplate;
    };
    // Each case makes the grid impossible in another way: a count of zero, a view too narrow for
    // one cell, or a cell without size.
    for (const Case& c : std::vector<Case>{
             {"no columns", EGridConstraint::FIXED_COLUMN_COUNT, 0, 640.f, "Test/GridCell"},
             {"no rows", EGridConstraint::FIXED_ROW_COUNT, 0, 640.f, "Test/GridCell"},
             {"narrower than a cell", EGridConstraint::FLEXIBLE, 2, 150.f, "Test/GridCell"},
             {"cells of no size", EGridConstraint::FIXED_COLUMN_COUNT, 3, 640.f, "Test/EmptyCell"},
         }) {
        ListWorld lw(EScrollListType::Grid, {c.viewWidth, 800.f});
        lw.list.m_itemPrefabResId = PrefabRegistry::Find(c.cellTemplate);
        lw.list.m_gridLayoutSettings.constraint = c.constraint;
        lw.list.m_gridLayoutSettings.constraintCount = c.count;
        lw.Fill(ListWorld::Rows(12));
        // Finding the grid row of item 7 means dividing by a column count that may be 0 here, so a
        // scroll request must be harmless on an empty grid.
        lw.list.ScrollToItem(7, false);
        lw.world.Step(2);
        EXPECT_EQ(lw.ActiveRows(), 0) << c.name;
        EXPECT_TRUE(lw.world.Log().Contains("GridScrollList->ResizeContent")) << c.name;
        // The product is 0 as soon as either number is, so the check does not depend on which of
        // the two the constraint emptied.
        EXPECT_EQ(GridOf(lw).RowCount() * GridOf(lw).ColumnCount(), 0) << c.name;
    }
}

// A grid scrolled so its top row is cut by the viewport's edge: the cells show their own rows, in
// their own colours, and nothing of them is drawn outside the viewport.
TEST(GridScrollList, ScreenshotOfAScrolledGrid)
{
    TestWorldOptions options;
    options.rendering = true;
    ListWorld lw(EScrollListType::Grid, {680.f, 1000.f}, options);
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL context";
    }
    lw.list.m_gridLayoutSettings = GridLayoutSettings{20.f, 20.f, 20.f, 20.f, 20.f, 20.f, EGridConstraint::FIXED_COLUMN_COUNT, 3};
    lw.Fill(ListWorld::Rows(90));
    constexpr float BigH = ListWorld::CellSize.y + 20.f;
    constexpr float CutBy = 70.f;  // of the first shown row, above the viewport
    // Twelve full grid rows plus the top padding of 20 bring the thirteenth to the viewport's top
    // edge, and CutBy pushes it 70 further. At 3 cells a row its first item is 12 * 3 = 36.
    lw.list.ScrollToPosition(0.f, 12.f * BigH + 20.f + CutBy, false);
    lw.world.Step(2);
    const Screenshot shot = SaveScreenshot(lw.world, "scrolled_grid_list");
    EXPECT_TRUE(std::filesystem::exists(shot.file));

    const Texture2D screen = lw.world.RenderScreen();
    const Rect viewport = lw.ViewportRect();
    // 36 to 38 form the cut row, while 45 and 50 lie whole rows further down, in the first and
    // last column.
    for (int index : {36, 37, 38, 45, 50}) {
        ListTestRow* cell = lw.Shown(index);
        ASSERT_NE(cell, nullptr) << index;
        EXPECT_EQ(cell->label->GetText(), Format("Row {0}", index));
        const Rect rect = ListWorld::ScreenRect(cell->GetGameObject());
        // Samples 8 units inside the visible part of the cell. For the cut row the cell's own top
        // is outside the viewport, so the lower of the two tops is used.
        const Color face = PixelAt(screen, {rect.x + 8.f, std::min(rect.Max().y, viewport.Max().y) - 8.f});
        EXPECT_LT(Difference(face, cell->face->GetColor()), 0.02f) << index;
    }
    // Row 36 reaches CutBy units above the viewport, where only the screen behind it shows.
    const Rect cut = ListWorld::ScreenRect(lw.Shown(36)->GetGameObject());
    // Confirms the geometry before any pixel is judged: the point 4 units above the edge must
    // still lie within the cell's rectangle, or finding it empty would prove nothing about
    // clipping.
    ASSERT_NEAR(cut.Max().y - viewport.Max().y, CutBy, 0.5f);
    const Color inside = PixelAt(screen, {cut.x + 8.f, viewport.Max().y - 4.f});
    const Color above = PixelAt(screen, {cut.x + 8.f, viewport.Max().y + 4.f});
    EXPECT_GT(Difference(inside, above), 0.1f) << "the cell is clipped at the viewport's edge";
    EXPECT_LT(Difference(above, PixelAt(screen, {5.f, viewport.Max().y + 4.f})), 0.01f) << "above it is the bare screen";
}
