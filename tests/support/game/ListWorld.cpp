/*
 * Sets up a looping scroll list on a test canvas, with rows and cells built in code, and measures
 * what it shows. Tests make data with Rows, hand it over with Fill and then read back counts,
 * rectangles or single rows; the list calls ListTestRow::Refresh with the data to display. Fill
 * and ShowAtTop step the world once, so the readings that follow see the list after a frame.
 */
#include "game/ListWorld.h"

#include "engine/core/Format.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/UiTestElements.h"

#include <algorithm>

using namespace UI::LoopScrollList;

namespace {
constexpr Vector2 ButtonSize{90.f, 60.f};
constexpr Color Ink{0.1f, 0.1f, 0.15f, 1.f};

// A list row has its button at its right end, a grid cell at its foot under the label.
GameObject& BuildRow(BuildContext& context, const std::string& name, Vector2 size, int fontSize, bool buttonBelow)
{
    GameObject& root = context.CreateUI(name);
    root.GetRectTransform()->SetSizeDelta(size);
    auto& face = root.AddComponent<Image>();
    auto& row = root.AddComponent<ListTestRow>();
    row.face = Handle<Image>(face);
    // The row's own sizes start equal to the rectangle's; the template height is kept apart
    // because Refresh overwrites m_height.
    row.m_width = size.x;
    row.m_height = size.y;
    row.m_templateHeight = size.y;
    UiFactory factory;
    Text& label = factory.Text(root.GetTransform(), "Label", "", fontSize);
    label.SetColor(Ink);
    row.label = Handle<Text>(label);
    Button& button = factory.Button(root.GetTransform(), "Btn", "Go");
    RectTransform& buttonRect = *button.GetGameObject().GetRectTransform();
    buttonRect.SetSizeDelta(ButtonSize);
    if (buttonBelow) {
        label.GetGameObject().GetRectTransform()->SetAnchors({0.f, 0.5f}, {1.f, 1.f});
        buttonRect.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        // Anchored to the middle of the bottom edge: 60 * 0.5 + 10 puts the button's centre 40
        // above it, which leaves a gap of 10.
        buttonRect.SetAnchoredPosition({0.f, ButtonSize.y * 0.5f + 10.f});
    } else {
        buttonRect.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
        // Anchored to the middle of the right edge: -90 * 0.5 - 5 puts the button's centre 50
        // inside it, which leaves a gap of 5.
        buttonRect.SetAnchoredPosition({-ButtonSize.x * 0.5f - 5.f, 0.f});
    }
    row.button = Handle<Button>(button);
    return root;
}

GameObject& BuildListRow(BuildContext& context) { return BuildRow(context, "ListRow", ListWorld::RowSize, 36, false); }
GameObject& BuildGridCell(BuildContext& context) { return BuildRow(context, "GridCell", ListWorld::CellSize, 36, true); }
// A template without a size: a grid of it has no cells.
GameObject& BuildEmptyCell(BuildContext& context)
{
    GameObject& root = BuildRow(context, "EmptyCell", ListWorld::CellSize, 36, true);
    // Set after BuildRow, so only the rectangle is zero; the row component still holds the cell
    // size.
    root.GetRectTransform()->SetSizeDelta(Vector2(0.f));
    return root;
}

// Six soft colours in turn, so neighbouring rows tell apart on a screenshot.
Color FaceColour(int value)
{
    static constexpr Color Faces[] = {{0.98f, 0.80f, 0.86f, 1.f}, {0.80f, 0.88f, 0.99f, 1.f}, {0.85f, 0.96f, 0.82f, 1.f},
                                      {0.99f, 0.93f, 0.75f, 1.f}, {0.90f, 0.83f, 0.99f, 1.f}, {0.80f, 0.96f, 0.95f, 1.f}};
    // Value 7 takes colour 1. The -1 of a row without data wraps to the largest size_t, whose
    // remainder by 6 is 3, so the index stays in range.
    return Faces[static_cast<std::size_t>(value) % std::size(Faces)];
}

ScrollView& MakeView(Canvas& canvas, Vector2 size)
{
    UiFactory factory;
    ScrollView& view = factory.ScrollView(canvas.GetTransform(), "List", size);
    view.GetGameObject().GetComponent<Image>()->SetColor({0.97f, 0.96f, 0.98f, 1.f});
    return view;
}
}  // namespace

// Rows are reused for other data, so value, height, label and colour are all set again on each
// call and nothing of the previous item remains. Data of another type gives the value -1, and a
// height of 0 or less falls back to the template's: after an item of height 200, one with height 0
// brings the row back to its template height. `renders` counts the calls, so a test can tell
// whether a row was drawn again.
void ListTestRow::Refresh(const ScrollData& data)
{
    ++renders;
    const auto row = data.As<ListRowData>();
    value = row ? row->value : -1;
    m_height = row && row->height > 0.f ? row->height : m_templateHeight;
    if (label) {
        label->SetText(Format("Row {0}", value));
    }
    if (face) {
        face->SetColor(FaceColour(value));
    }
}

// The view is built on the canvas and the list is added to the view, so the members must be
// declared in this order, with the world first.
ListWorld::ListWorld(EScrollListType type, Vector2 viewSize, TestWorldOptions options)
    : world(std::move(options)),
      canvas(MakeTestCanvas("Canvas")),
      view(MakeView(canvas, viewSize)),
      list(view.GetGameObject().AddComponent<LoopScrollView>())
{
    PrefabRegistry::Register("Test/ListRow", &BuildListRow);
    PrefabRegistry::Register("Test/GridCell", &BuildGridCell);
    PrefabRegistry::Register("Test/EmptyCell", &BuildEmptyCell);
    list.ScrollListType = type;
    // The prefabs have to be registered before this lookup. EmptyCell is not chosen here; a test
    // that wants it sets the list's prefab itself.
    list.m_itemPrefabResId = PrefabRegistry::Find(type == EScrollListType::Grid ? "Test/GridCell" : "Test/ListRow");
    list.m_scrollRect = Handle<ScrollView>(view);
    // One axis scrolls at a time: sideways for a horizontal list, up and down for the other types,
    // the grid included.
    view.SetHorizontal(type == EScrollListType::Horizontal);
    view.SetVertical(type != EScrollListType::Horizontal);
}

// Values count up from 0 and so match the item's index; a height of 0 leaves each row at its
// template height.
std::vector<std::shared_ptr<ListRowData>> ListWorld::Rows(int count, float height)
{
    std::vector<std::shared_ptr<ListRowData>> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(std::make_shared<ListRowData>(ListRowData{i, height}));
    }
    return rows;
}

void ListWorld::Fill(const std::vector<std::shared_ptr<ListRowData>>& rows)
{
    // Clearing first lets a test fill the same list again with other rows.
    list.Clear();
    list.Init();
    list.InitItems(rows);
    world.Step();
}

void ListWorld::ShowAtTop(int index)
{
    list.ScrollToItem(index, false);
    world.Step();
}

RectTransform& ListWorld::Content() const { return *view.GetContent(); }

// Counts the row objects under the content, the inactive ones included; the difference to
// ActiveRows is the rows kept but switched off.
int ListWorld::LiveRows() const { return Content().GetChildCount(); }

int ListWorld::ActiveRows() const
{
    const auto& children = Content().Children();
    return static_cast<int>(std::count_if(children.begin(), children.end(),
                                          [](const Transform* t) { return t->GetGameObject().IsActiveSelf(); }));
}

Rect ListWorld::ScreenRect(const GameObject& object)
{
    const auto corners = object.GetRectTransform()->GetWorldCorners();
    // Corners 0 and 2 are opposite ones, bottom left and top right: (10, 20) and (110, 80) give a
    // rectangle at (10, 20) of 100 by 60. This holds for objects that are not rotated.
    return Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Rect ListWorld::ViewportRect() const { return ScreenRect(view.GetViewport()->GetGameObject()); }

// Null when the list has no object for that index, as for an item scrolled out of reach, and also
// when the object carries no ListTestRow.
ListTestRow* ListWorld::Shown(int index) const
{
    GameObject* object = list.GetScrollListItemByIndex(index);
    return object != nullptr ? object->GetComponent<ListTestRow>() : nullptr;
}
