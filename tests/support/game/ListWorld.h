#pragma once
#include "TestWorld.h"
#include "services/scrolllist/LoopScrollListItem.h"
#include "services/scrolllist/LoopScrollView.h"

#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

class Button;
class Canvas;
class Image;
class ScrollView;
class Text;

// One row of test data: the number it shows and the height it asks for (0: the template's).
struct ListRowData {
    int value = 0;
    float height = 0.f;
};

// A test row: "Row <value>" on a face coloured by the value, with a button at its right end.
class ListTestRow : public UI::LoopScrollList::LoopScrollListItem {
public:
    [[nodiscard]] float GetWidth() const override { return m_width; }
    [[nodiscard]] float GetHeight() const override { return m_height; }
    void Refresh(const UI::LoopScrollList::ScrollData& data) override;
    void OnInit() override { ++inits; }

    Handle<Text> label;
    Handle<Image> face;
    Handle<Button> button;
    int value = -1;
    int renders = 0;
    int inits = 0;
    float m_width = 0.f;
    float m_height = 0.f;
    float m_templateHeight = 0.f;
};

// A list of the given layout in a view of `viewSize` at the centre of a plain canvas (interface
// units are screen pixels), rows from the template "Test/ListRow" (380 x 100) or, for grids,
// "Test/GridCell" (200 x 160); "Test/EmptyCell" is a cell template of no size.
class ListWorld {
public:
    static constexpr Vector2 RowSize{380.f, 100.f};
    static constexpr Vector2 CellSize{200.f, 160.f};

    explicit ListWorld(UI::LoopScrollList::EScrollListType type, Vector2 viewSize = {400.f, 600.f},
                       TestWorldOptions options = {});

    static std::vector<std::shared_ptr<ListRowData>> Rows(int count, float height = 0.f);
    // Clear, Init, InitItems as the screens do, then one frame to lay it out.
    void Fill(const std::vector<std::shared_ptr<ListRowData>>& rows);
    // Jumps so the row is at the top (as far as the list goes) and lays it out.
    void ShowAtTop(int index);

    [[nodiscard]] int LiveRows() const;    // row objects under the content
    [[nodiscard]] int ActiveRows() const;  // of them, shown
    [[nodiscard]] RectTransform& Content() const;
    // The screen rectangle of the viewport and of a row object.
    [[nodiscard]] Rect ViewportRect() const;
    [[nodiscard]] static Rect ScreenRect(const GameObject& object);
    [[nodiscard]] ListTestRow* Shown(int index) const;

    TestWorld world;
    Canvas& canvas;
    ScrollView& view;
    UI::LoopScrollList::LoopScrollView& list;
};
