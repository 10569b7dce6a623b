/*
 * Exercises the scrolling lists through a real view with simulated input and frames: which rows
 * have objects, where a scroll request lands, and what happens when data changes or the list is
 * filled again. Most tests fill a ListWorld, act on it, step the world so the layout can follow,
 * and then look rows up by index. ExpectOnlyVisibleRowsLive is the shared check that the rows in
 * view exist with the right data and that rows out of view are pooled or gone.
 */
#include "game/ListWorld.h"
#include "services/scrolllist/BaseScrollList.h"
#include "services/scrolllist/ScrollListAdapter.h"
#include "services/scrolllist/ScrollListItem.h"

#include "engine/core/Format.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace UI::LoopScrollList;

namespace {

constexpr float RowHeight = ListWorld::RowSize.y;

// Every row that overlaps the viewport is shown with its own data; every shown row meets the
// laid-out window (the viewport, or while the content is pulled past an end, the window at that
// end); the spare rows are at most ten.
void ExpectOnlyVisibleRowsLive(const ListWorld& lw, int count, const std::string& when)
{
    const float viewHeight = lw.ViewportRect().height;
    const float offset = lw.Content().GetAnchoredPosition().y;
    // The offset held to the range the content can rest in. Pulled 50 units past the top, the
    // offset is -50 and the window starts at 0; a list shorter than its view has the single
    // position 0.
    const float window = std::clamp(offset, 0.f, std::max(static_cast<float>(count) * RowHeight - viewHeight, 0.f));
    // Shared height of a row and a view that starts at `from`: positive when they overlap, 0 when
    // they only touch, negative when there is a gap between them.
    const auto overlap = [viewHeight](float from, int row) {
        const float top = static_cast<float>(row) * RowHeight;
        return std::min(top + RowHeight, from + viewHeight) - std::max(top, from);
    };
    int meetingWindow = 0;
    for (int i = 0; i < count; ++i) {
        ListTestRow* row = lw.Shown(i);
        if (overlap(offset, i) > 0.01f) {
            // A fatal failure leaves this helper but not its caller, so a caller that loops has to
            // ask HasFatalFailure itself.
            ASSERT_NE(row, nullptr) << when << ": row " << i << " meets the viewport but has no object";
        }
        meetingWindow += overlap(window, i) > 0.01f ? 1 : 0;
        if (row == nullptr) {
            continue;
        }
        // Checked against the clamped window, not the real offset: during a pull past an end, rows
        // at that end may stay live although they have left the viewport. The small negative limit
        // lets a row that just touches the edge pass.
        EXPECT_GE(overlap(window, i), -0.01f) << when << ": row " << i;
        EXPECT_EQ(row->value, i) << when;
        EXPECT_EQ(row->label->GetText(), Format("Row {0}", i)) << when;
    }
    // Live rows that are not active are the ones waiting for reuse.
    const int pooled = lw.LiveRows() - lw.ActiveRows();
    EXPECT_LE(lw.ActiveRows(), meetingWindow + 1) << when << ": at most one row touching an edge beyond those";
    EXPECT_LE(pooled, BaseScrollList::RecycleCountLimit) << when;
}

}  // namespace

TEST(LoopScrollView, FiveHundredRowsDraggedEndToEndKeepOnlyTheVisibleRowsAndASmallPool)
{
    ListWorld lw(EScrollListType::Vertical);
    constexpr int Count = 500;
    lw.Fill(ListWorld::Rows(Count));
    ExpectOnlyVisibleRowsLive(lw, Count, "filled");

    const Vector2 low{360.f, 400.f};
    const Vector2 high{360.f, 900.f};
    // Repeats the same drag until the normalized position is within 0.0001 of the wanted end,
    // where 0 is the bottom and 1 the top. The row check runs on every frame, so a row missing for
    // one moment during the motion is caught too.
    const auto dragUntil = [&](Vector2 from, Vector2 to, float normalizedEnd) {
        for (int drag = 0; drag < 60; ++drag) {
            lw.world.Input().Drag(from, to, 5);
            for (int frame = 0; frame < 600; ++frame) {
                lw.world.Step();
                ExpectOnlyVisibleRowsLive(lw, Count, Format("drag {0} frame {1}", drag, frame));
                // Ends the run at the first fatal failure; otherwise the same message could repeat
                // over thousands of frames.
                if (::testing::Test::HasFatalFailure()) {
                    return false;
                }
                // Both conditions are needed: velocity can still be zero while the drag is only
                // starting, and the list can glide on after the input has finished.
                if (lw.world.Input().IsIdle() && lw.view.GetVelocity() == Vector2(0.f)) {
                    break;
                }
            }
            if (std::abs(lw.view.GetVerticalNormalizedPosition() - normalizedEnd) < 1e-4f) {
                return true;
            }
        }
        return false;
    };
    // Dragging upwards moves the content up and brings later rows into view, so low to high leads
    // to the bottom.
    ASSERT_TRUE(dragUntil(low, high, 0.f)) << "the bottom was reached";
    ASSERT_NE(lw.Shown(Count - 1), nullptr);
    EXPECT_EQ(lw.Shown(Count - 1)->label->GetText(), "Row 499");
    ASSERT_TRUE(dragUntil(high, low, 1.f)) << "and the top again";
    ASSERT_NE(lw.Shown(0), nullptr);
}

TEST(LoopScrollView, ScrollToItemLandsTheItemInView)
{
    struct Case {
        EScrollListType type;
        Vector2 viewSize;
        int index;
        int landed;     // the row that must show
        bool atStart;   // its start edge on the viewport's start edge
        bool animated;
        bool rightAfterFilling;
    };
    constexpr int Count = 400;
    // Indexes outside the data are clamped: -5 lands on row 0 and 403 on row 399. The last row has
    // nothing after it to scroll in, so it must be in view but need not reach the start edge.
    for (const Case& c : std::vector<Case>{
             {EScrollListType::Vertical, {400.f, 600.f}, 250, 250, true, false, false},
             {EScrollListType::Vertical, {400.f, 600.f}, -5, 0, true, false, false},
             {EScrollListType::Vertical, {400.f, 600.f}, Count + 3, Count - 1, false, false, false},
             {EScrollListType::Vertical, {400.f, 600.f}, 300, 300, true, true, false},
             {EScrollListType::Vertical, {400.f, 600.f}, 120, 120, true, false, true},
             {EScrollListType::Horizontal, {600.f, 150.f}, 200, 200, true, false, false},
             {EScrollListType::Horizontal, {600.f, 150.f}, 77, 77, true, true, true},
             {EScrollListType::Grid, {400.f, 600.f}, 301, 301, true, false, false},
             {EScrollListType::Grid, {400.f, 600.f}, 150, 150, true, true, true},
         }) {
        const std::string name = Format("type {0} index {1} animated {2}", static_cast<int>(c.type), c.index, c.animated);
        ListWorld lw(c.type, c.viewSize);
        // Set for every type although only the grid cases depend on it. With 3 columns, item 301
        // is the second cell of its grid row, so landing there means lining up the whole row.
        lw.list.m_gridLayoutSettings.constraint = EGridConstraint::FIXED_COLUMN_COUNT;
        lw.list.m_gridLayoutSettings.constraintCount = 3;
        // Filled step by step, not with lw.Fill, so that the rightAfterFilling cases can ask for
        // the scroll before a single frame has passed.
        lw.list.Clear();
        lw.list.Init();
        lw.list.InitItems(ListWorld::Rows(Count));
        if (!c.rightAfterFilling) {
            lw.world.Step();
        }
        lw.list.ScrollToItem(c.index, c.animated);
        auto* engine = dynamic_cast<BaseScrollList*>(lw.list.ScrollList());
        ASSERT_NE(engine, nullptr);
        // An animated scroll needs many frames, so the wait follows IsScrolling and gives up after
        // 300 of them.
        ASSERT_TRUE(lw.world.StepUntil([&] { return !engine->IsScrolling(); }, 300)) << name;
        lw.world.Step();
        ListTestRow* row = lw.Shown(c.landed);
        ASSERT_NE(row, nullptr) << name;
        const Rect rect = ListWorld::ScreenRect(row->GetGameObject());
        const Rect viewport = lw.ViewportRect();
        // The start edge is the left one for a horizontal list and the top one for the others.
        if (c.type == EScrollListType::Horizontal) {
            EXPECT_GE(rect.x, viewport.x - 0.2f) << name;
            EXPECT_LE(rect.Max().x, viewport.Max().x + 0.2f) << name;
            if (c.atStart) {
                EXPECT_NEAR(rect.x, viewport.x, 0.2f) << name;
            }
        } else {
            EXPECT_GE(rect.y, viewport.y - 0.2f) << name;
            EXPECT_LE(rect.Max().y, viewport.Max().y + 0.2f) << name;
            if (c.atStart) {
                EXPECT_NEAR(rect.Max().y, viewport.Max().y, 0.2f) << name;
            }
        }
    }
}

TEST(LoopScrollView, ADragThatStartsOnARowsButtonScrollsAndDoesNotClick)
{
    ListWorld lw(EScrollListType::Vertical);
    lw.Fill(ListWorld::Rows(50));
    ListTestRow* row = lw.Shown(1);
    ASSERT_NE(row, nullptr);
    int buttonClicks = 0;
    int rowClicks = 0;
    row->button->OnClick().AddListener(*row, [&buttonClicks] { ++buttonClicks; });
    row->OnButtonClick.AddListener(*row, [&rowClicks](LoopScrollListItem&) { ++rowClicks; });
    // Taken while the list is at the top. The tap further down reuses this point, which is why the
    // list is first scrolled back to item 0.
    const Vector2 onButton = ListWorld::ScreenRect(row->button->GetGameObject()).Center();

    lw.world.DragScreen(onButton, onButton + Vector2(0.f, 160.f), 8);
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_EQ(rowClicks, 0);
    EXPECT_GT(lw.Content().GetAnchoredPosition().y, 100.f) << "the list scrolled";

    // Lets the motion left over from the drag die down, so it cannot carry the list away again
    // after the jump to the top.
    lw.world.Step(300);
    lw.list.ScrollToItem(0, false);
    lw.world.Step(2);
    // Row 1 left and came back, so it may be another object now; it is looked up again and given
    // its listeners again. A count of exactly 1 below also rules out a leftover listener still
    // answering.
    row = lw.Shown(1);
    ASSERT_NE(row, nullptr);
    row->button->OnClick().AddListener(*row, [&buttonClicks] { ++buttonClicks; });
    row->OnButtonClick.AddListener(*row, [&rowClicks](LoopScrollListItem&) { ++rowClicks; });
    lw.world.Input().Tap(onButton);
    lw.world.Step(3);
    EXPECT_EQ(buttonClicks, 1) << "a tap on the button clicks it";
    lw.world.Input().Tap(ListWorld::ScreenRect(row->GetGameObject()).Center());
    lw.world.Step(3);
    // Still 1 after both taps, so the earlier tap on the button was not passed on to the row as
    // well.
    EXPECT_EQ(rowClicks, 1) << "a tap on the row clicks the row";
}

TEST(LoopScrollView, DataThatShrinksWhileScrolledClampsTheListAndShowsNoRowThatIsGone)
{
    ListWorld lw(EScrollListType::Vertical);
    // The data pointers are kept because Remove looks for the very object it is given.
    auto rows = ListWorld::Rows(100);
    lw.Fill(rows);
    lw.ShowAtTop(90);
    ASSERT_NE(lw.Shown(91), nullptr);

    // Removes 80 of the 100 rows from the end, without a frame in between. The scroll position
    // then lies far beyond the remaining data.
    for (int value = 99; value >= 20; --value) {
        lw.list.Remove(rows[static_cast<std::size_t>(value)]);
    }
    // Walks the content's children directly: at this point the layout has not run, and any active
    // row that still shows removed data would be visible to the player.
    for (const Transform* child : lw.Content().Children()) {
        if (child->GetGameObject().IsActiveSelf()) {
            const auto* row = child->GetGameObject().GetComponent<ListTestRow>();
            EXPECT_LT(row->value, 20) << "a row of removed data is not shown even before the next layout";
        }
    }
    lw.world.Step();
    // The end of 20 rows in a view 600 high. Thirty more frames must not move it, so the clamp is
    // a resting position and not the start of a bounce.
    EXPECT_FLOAT_EQ(lw.Content().GetAnchoredPosition().y, 20.f * RowHeight - 600.f) << "clamped to the new end";
    ExpectOnlyVisibleRowsLive(lw, 20, "shrunk");
    ASSERT_NE(lw.Shown(19), nullptr);
    lw.world.Step(30);
    EXPECT_FLOAT_EQ(lw.Content().GetAnchoredPosition().y, 20.f * RowHeight - 600.f) << "and it stays there";

    lw.Fill(ListWorld::Rows(3));
    EXPECT_FLOAT_EQ(lw.Content().GetAnchoredPosition().y, 0.f) << "a list shorter than its view rests at the top";
    EXPECT_EQ(lw.ActiveRows(), 3);
}

namespace {
// A screen that fills its list again from inside the list's own refresh, once.
class RefillingList : public LoopScrollListControl {
public:
    void OnRebuildContent() override {}
    void OnItemRender(ScrollListItem& /*item*/, const ScrollData& /*data*/, bool /*isFresh*/) override {}
    void OnListRefresh() override
    {
        if (refillsLeft > 0) {
            // Lowered before the refill, so a refresh raised by the new fill finds 0 and does not
            // start another one.
            --refillsLeft;
            Clear();
            Init();
            InitItems(ListWorld::Rows(40));
        }
    }
    int refillsLeft = 1;
};
}  // namespace

TEST(LoopScrollView, RefillingRetiresTheListBeforeSoNothingCallsIntoItOrPilesUp)
{
    ListWorld lw(EScrollListType::Vertical);
    lw.Fill(ListWorld::Rows(10));
    // The adapter sits on the view's object and outlives each refill, so a retired list that
    // stayed subscribed would show up in this count.
    auto& adapterUpdates = lw.view.GetGameObject().GetComponent<ScrollListAdapter>()->onUpdate;
    for (int refill = 0; refill < 20; ++refill) {
        lw.list.ScrollToItem(refill, true);  // an animated scroll in flight is retired too
        // The last pass fills 30 + 19 = 49 rows, the count the check after the loop uses.
        lw.Fill(ListWorld::Rows(30 + refill));
        lw.world.Step();
        EXPECT_EQ(adapterUpdates.ListenerCount(), 1) << "refill " << refill;
        EXPECT_EQ(lw.view.OnValueChanged().ListenerCount(), 2) << "the list and its drag report, once each";
    }
    ExpectOnlyVisibleRowsLive(lw, 49, "after refills");
    EXPECT_EQ(lw.LiveRows(), lw.ActiveRows()) << "the rows of retired lists are gone";

    // A second control on the same view. The first one is disabled and initialised without items
    // before this one starts, so that two lists do not drive the same content.
    auto& screen = lw.view.GetGameObject().AddComponent<RefillingList>();
    screen.ScrollListType = EScrollListType::Vertical;
    screen.m_itemPrefabResId = lw.list.m_itemPrefabResId;
    screen.m_scrollRect = Handle<ScrollView>(lw.view);
    lw.list.SetEnabled(false);
    lw.list.Init();  // the first list lets go of the view
    screen.Init();
    screen.InitItems(ListWorld::Rows(10));
    lw.world.Step(3);
    EXPECT_EQ(screen.refillsLeft, 0);
    ASSERT_NE(screen.ScrollList(), nullptr);
    // The refill inside the refresh wins: 40 items and not the 10 of the outer InitItems call,
    // whose remaining work must not bring its own list back.
    EXPECT_EQ(screen.ScrollList()->ItemCount(), 40);
    EXPECT_EQ(adapterUpdates.ListenerCount(), 1);
}

TEST(LoopScrollView, RowsLeavingTogetherFillThePoolAndTheRestAreDestroyed)
{
    ListWorld lw(EScrollListType::Vertical);
    constexpr float ShortRow = 40.f;
    lw.list.Init();
    lw.list.InitItems(ListWorld::Rows(200, ShortRow));
    lw.world.Step(3);  // rendered rows are shorter than the template: measured again
    const int shownBefore = lw.ActiveRows();
    // The test needs more shown rows than the pool can hold, or the jump below would never reach
    // the limit.
    ASSERT_GT(shownBefore, BaseScrollList::RecycleCountLimit);
    EXPECT_LT(lw.Content().GetRect().height, 200.f * RowHeight) << "the shown rows were measured again";
    // Row 1's bottom edge plus its height of 40 meets row 0's bottom edge, so the rows close up to
    // their measured height without gaps.
    EXPECT_FLOAT_EQ(ListWorld::ScreenRect(lw.Shown(1)->GetGameObject()).y + ShortRow,
                    ListWorld::ScreenRect(lw.Shown(0)->GetGameObject()).y);

    // Jumps far enough that all the shown rows leave in one go. The pool must then hold exactly
    // its limit, with the surplus destroyed and not kept inactive.
    lw.ShowAtTop(150);
    EXPECT_EQ(lw.LiveRows() - lw.ActiveRows(), BaseScrollList::RecycleCountLimit);
    ASSERT_NE(lw.Shown(150), nullptr);
    EXPECT_EQ(lw.Shown(150)->label->GetText(), "Row 150");
}

TEST(LoopScrollView, InsertingAboveTheShownRowsKeepsThemWhereTheyAre)
{
    ListWorld lw(EScrollListType::Vertical);
    auto rows = ListWorld::Rows(60);
    lw.Fill(rows);
    lw.ShowAtTop(30);
    // Remembers where the row with value 31 stands on screen. After the insert it has index 32,
    // and the scroll position has to grow by the new row's height for it to stay there.
    const float before = ListWorld::ScreenRect(lw.Shown(31)->GetGameObject()).y;
    lw.list.Insert(0, std::make_shared<ListRowData>(ListRowData{-7, 0.f}));
    lw.world.Step();
    ListTestRow* same = lw.Shown(32);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->value, 31);
    EXPECT_FLOAT_EQ(ListWorld::ScreenRect(same->GetGameObject()).y, before);

    const int count = lw.list.ScrollList()->ItemCount();
    // Data is matched by object and not by content: a new ListRowData with the value 5 removes
    // nothing, while the pointer from the original list does, even though the insert has moved it
    // to index 6.
    EXPECT_FALSE(lw.list.Remove(std::make_shared<ListRowData>(ListRowData{5, 0.f}))) << "equal values are other data";
    EXPECT_EQ(lw.list.ScrollList()->ItemCount(), count);
    EXPECT_TRUE(lw.list.Remove(rows[5]));
}

TEST(LoopScrollView, AViewportOfNoSizeLaysOutNothingUntilItHasOne)
{
    // With a view of no size there is no visible range, so not one row object may be created,
    // however many items are waiting.
    ListWorld lw(EScrollListType::Vertical, {0.f, 0.f});
    lw.Fill(ListWorld::Rows(20));
    lw.world.Step(2);
    EXPECT_EQ(lw.LiveRows(), 0);
    // Only the view's size changes here. The list has to notice it within the next step, without
    // being filled again.
    lw.view.GetGameObject().GetRectTransform()->SetSizeDelta({400.f, 600.f});
    lw.world.Step();
    EXPECT_EQ(lw.ActiveRows(), 6);
    ExpectOnlyVisibleRowsLive(lw, 20, "sized");
}
