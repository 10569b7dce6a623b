/*
 * Draws the debug options as a list over the game and turns taps into calls on DebugPanel.
 * OnAfterInput drives everything: it toggles the panel with F1, runs the open handlers once per
 * opening, rebuilds the widgets when the revision has moved, and refreshes the numbers. Build lays
 * the list out from the top down, packing actions into rows of six cells and giving each number a
 * row of its own. Buttons remember option names, not pointers, so they still work after an option
 * has been replaced.
 */
#include "sdk/debugpanel/DebugPanelOverlay.h"
#ifdef GAME_DEBUG_TOOLS

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "sdk/debugpanel/DebugPanel.h"

#include <memory>
#include <optional>

namespace {

// The list is laid out on the canvas' 720 x 1280 design, from the top down.
constexpr float DesignWidth = 720.f;
constexpr float DesignHeight = 1280.f;
constexpr float Margin = 10.f;
constexpr float RowHeight = 44.f;
constexpr float TitleHeight = 30.f;
constexpr int Columns = 6;
// Six cells need seven margins: (720 - 70) / 6 gives about 108.3 per cell.
constexpr float CellWidth = (DesignWidth - Margin * (Columns + 1)) / Columns;
constexpr std::size_t CharsPerCell = 10;  // longer labels take two cells
constexpr float StepWidth = 60.f;
constexpr int FontSize = 16;

const Color BackColor{0.f, 0.f, 0.f, 0.6f};
const Color ActionColor{0.25f, 0.45f, 0.75f, 1.f};
const Color StepColor{0.35f, 0.35f, 0.4f, 1.f};
const Color LabelColor{1.f, 1.f, 1.f, 1.f};
const Color TitleColor{1.f, 0.85f, 0.3f, 1.f};

// Puts an element at a rectangle given from the canvas' top-left corner.
void Place(RectTransform& rect, float x, float top, float width, float height)
{
    // Anchor and pivot are the bottom-left corner with y pointing up, so the distance from the top
    // must be turned round: top 10 and height 34 give y = 1280 - 10 - 34 = 1236.
    rect.SetAnchors(Vector2(0.f), Vector2(0.f));
    rect.SetPivot(Vector2(0.f));
    rect.SetAnchoredPosition(Vector2(x, DesignHeight - top - height));
    rect.SetSizeDelta(Vector2(width, height));
}

Text& Label(UiFactory& ui, Transform& parent, const std::string& name, const std::string& text, const Color& color, float x, float top,
            float width, float height)
{
    Text& label = ui.Text(parent, name, text, FontSize);
    Place(*label.GetGameObject().GetRectTransform(), x, top, width, height);
    label.SetColor(color);
    return label;
}

void AddButton(UiFactory& ui, Transform& parent, const std::string& label, const Color& color, float x, float top, float width,
               std::function<void()> onClick)
{
    Button& button = ui.Button(parent, label, label);
    GameObject& object = button.GetGameObject();
    // The button is 34 high in a row of 44, which leaves a gap of 10 to the next row.
    Place(*object.GetRectTransform(), x, top, width, RowHeight - Margin);
    object.GetComponent<Image>()->SetColor(color);
    // Relies on the factory making the label the button's first child.
    Text* text = object.GetTransform().GetChild(0)->GetGameObject().GetComponent<Text>();
    text->SetFontSize(FontSize);
    text->SetColor(LabelColor);
    button.OnClick().AddListener(object, std::move(onClick));
}

// A number without a getter is shown as 0.
std::string NumberText(const DebugOption& option) { return option.name + ": " + std::to_string(option.getter ? option.getter() : 0); }

}  // namespace

DebugPanelOverlay& DebugPanelOverlay::Install(Engine& engine, bool open)
{
    auto overlay = std::make_unique<DebugPanelOverlay>(open);
    // The reference is taken before ownership moves to the engine, and is valid for as long as the
    // engine keeps the system.
    DebugPanelOverlay& installed = *overlay;
    engine.AddSystem(std::move(overlay));
    return installed;
}

// Null when no engine exists, so callers have to check the result.
DebugPanelOverlay* DebugPanelOverlay::Current() { return Engine::Exists() ? Engine::Current().GetSystem<DebugPanelOverlay>() : nullptr; }

// Closing clears m_openedHandled, so the next opening runs the handlers again, while opening an
// already open panel does not. Opening only sets the flag; the widgets appear in the next
// OnAfterInput.
void DebugPanelOverlay::SetOpen(bool open)
{
    m_open = open;
    m_openedHandled = m_openedHandled && open;
    if (!open && m_root) {
        m_root->SetActive(false);
    }
}

void DebugPanelOverlay::OnAfterInput()
{
    if (Input::GetKeyDown(EKeyCode::F1)) {
        // Consumed so that later readers of the input do not react to the same key press.
        Input::ConsumeKeyDown(EKeyCode::F1);
        SetOpen(!m_open);
    }
    if (!m_open) {
        return;
    }
    if (!m_openedHandled) {
        m_openedHandled = true;
        DebugPanel::NotifyOpened();
        // Revisions start at 0 and count up, so -1 matches none and each opening rebuilds the
        // list. The handlers have run by now, so the options they add are included.
        m_builtRevision = -1;
    }
    if (!m_root || m_builtRevision != DebugPanel::Revision()) {
        Build();
    }
    m_root->SetActive(true);
    RefreshNumbers();
}

void DebugPanelOverlay::Build()
{
    if (m_root) {
        Object::Destroy(*m_root);
    }
    UiFactory ui;
    Canvas& canvas = ui.Canvas("DebugPanel", SortingOrder);
    GameObject& root = canvas.GetGameObject();
    // The canvas outlives scene changes, so an open panel stays on screen while another level
    // loads.
    Object::KeepAcrossLoads(root);
    Transform& parent = root.GetTransform();
    ui.Panel(parent, "Back").SetColor(BackColor);
    m_numbers.clear();

    float top = Margin;
    int column = 0;  // actions already placed in the open row
    // Does nothing when no action is waiting in the row, so it can be called before each title or
    // number without leaving blank rows.
    const auto closeRow = [&] {
        if (column > 0) {
            top += RowHeight;
            column = 0;
        }
    };
    // Starts without a value, which differs from every group name, even an empty one, so the first
    // option always gets a title.
    std::optional<std::string> group;
    // 720 - 40 - 120 leaves 560 for the label. The minus button then starts at 580 and the plus
    // button at 650, ending at 710, one margin from the edge.
    const float labelWidth = DesignWidth - 4.f * Margin - 2.f * StepWidth;
    for (const DebugOption& option : DebugPanel::Options()) {
        if (option.group != group) {
            closeRow();
            Label(ui, parent, option.group, option.group, TitleColor, Margin, top, DesignWidth - 2.f * Margin, TitleHeight);
            top += TitleHeight;
            group = option.group;
        }
        const std::string name = option.name;
        if (option.kind == EDebugOptionKind::Action) {
            // A two-cell button also covers the margin between its cells, about 226.7 wide in all.
            // With five cells taken it would need a seventh, so the row is closed and the button
            // starts the next one.
            const int span = name.size() > CharsPerCell ? 2 : 1;
            if (column + span > Columns) {
                closeRow();
            }
            AddButton(ui, parent, name, ActionColor, Margin + static_cast<float>(column) * (CellWidth + Margin), top,
                      static_cast<float>(span) * CellWidth + static_cast<float>(span - 1) * Margin, [name] { DebugPanel::Invoke(name); });
            column += span;
            if (column == Columns) {
                closeRow();
            }
            continue;
        }
        closeRow();
        m_numbers.push_back({name, Label(ui, parent, name, NumberText(option), LabelColor, Margin, top, labelWidth, RowHeight - Margin)});
        // The option is looked up and read at the moment of the click, so the step starts from the
        // current value. No range is applied here; the setter receives whatever the sum is.
        const auto step = [name](int delta) {
            if (const DebugOption* current = DebugPanel::Find(name); current != nullptr && current->getter) {
                DebugPanel::SetInt(name, current->getter() + delta);
            }
        };
        AddButton(ui, parent, "-", StepColor, 2.f * Margin + labelWidth, top, StepWidth, [step] { step(-1); });
        AddButton(ui, parent, "+", StepColor, 3.f * Margin + labelWidth + StepWidth, top, StepWidth, [step] { step(1); });
        top += RowHeight;
    }
    m_root = root;
    m_builtRevision = DebugPanel::Revision();
}

// Runs on each OnAfterInput while the panel is open, so values changed by the game itself also
// show. A label whose option has gone keeps its last text.
void DebugPanelOverlay::RefreshNumbers()
{
    for (const NumberLabel& number : m_numbers) {
        const DebugOption* option = DebugPanel::Find(number.name);
        if (option != nullptr && number.text) {
            number.text->SetText(NumberText(*option));
        }
    }
}

#endif
