/*
 * Assembles two UI trees in code and hands their parts over by storing handles in the public
 * fields of the components that drive them. BuildChangeModelUI makes the root and the window, then
 * passes the popup through BuildTabs, BuildPages and BuildButtons, which each fill their own share
 * of its fields. One table, Tabs, feeds both the tab row and the pages, so a tab and its page
 * share an index. The pages are built without rows: each list gets the row template by name, and
 * BuildChangeModelRow builds such a row. Nothing here reads player data, so texts for names,
 * prices and the title start empty and most state marks start inactive.
 */
#include "meta/ChangeModelUITemplate.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameMainUIManager.h"
#include "flow/TabBtn.h"
#include "flow/TabUI.h"
#include "meta/ChangeModelUI.h"
#include "meta/GameRvButton.h"
#include "meta/ModelItem.h"
#include "meta/PopupTemplate.h"
#include "meta/ScrollItem.h"
#include "meta/ScrollItemGroup.h"
#include "framework/Widget/TemplateUi.h"
#include "services/scrolllist/LoopScrollView.h"

#include <array>

namespace {
}  // namespace

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be private to this file. BuildPages uses it as the registry key.
const std::string ChangeModelRowTemplate = "UI/ChangeModelUI/Row";

namespace {

constexpr Vector2 WindowSize{680.f, 1010.f};
constexpr float WindowY = -70.f;
// As wide as a row, so a row fills the page. Centred at GridY, the page covers y from -320 to 300:
// 8 units below the tab row, which ends at 340 - 32 = 308, and 60 above the buy button, whose top
// is at -425 + 45 = -380.
constexpr Vector2 GridSize{ScrollItem::Width, 620.f};
constexpr float GridY = -10.f;
constexpr Vector2 TabSize{150.f, 64.f};
constexpr float TabY = 340.f;
// Cells stand a third of ScrollItem::Width apart, so that third must not be less than this width
// or neighbours overlap.
constexpr Vector2 CellSize{184.f, 184.f};
constexpr Vector2 IconSize{150.f, 150.f};
constexpr Color CellFace{1.f, 1.f, 1.f, 1.f};
constexpr Color SelectFrame{0.85f, 0.36f, 1.f, 1.f};
constexpr Color EquippedFace{1.f, 0.9f, 0.96f, 1.f};
constexpr Color IconBlank{0.95f, 0.9f, 0.97f, 1.f};
constexpr Color LockCover{0.3f, 0.24f, 0.36f, 0.78f};
constexpr Color VideoGrey{0.55f, 0.55f, 0.58f, 1.f};
constexpr Color RedDot{0.93f, 0.16f, 0.22f, 1.f};

// What a tab and its page share. The label is the tab's caption and also part of the object names,
// as in "TabHAIR" and "PageHAIR"; the title is passed on with the page data.
struct TabSpec {
    EItemType type;
    const char* label;
    const char* title;
};
// The order here is the order of the tabs from left to right and the index stored with each page.
// A fifth entry also needs a new middle index in BuildTabs and a wider tab row.
constexpr std::array<TabSpec, 4> Tabs{{{EItemType::Cloth, "OUTFITS", "Outfits"},
                                       {EItemType::Model, "HAIR", "Hairstyles"},
                                       {EItemType::Shoe_Equip, "SHOES", "Pointe shoes"},
                                       {EItemType::Environment, "STAGES", "Stages"}}};

// Switches a part off and returns its handle, so a part can be built, hidden and stored in one
// expression.
Handle<GameObject> Hidden(GameObject& object)
{
    object.SetActive(false);
    return Handle<GameObject>(object);
}

// The caption is a child of the coloured box, so switching the returned object shows or hides both
// together.
Handle<GameObject> Badge(Transform& cell, const std::string& name, const std::string& text, const Color& color, Vector2 position,
                         Vector2 size)
{
    Image& badge = TemplateUi::Box(cell, name, color, position, size);
    TemplateUi::Label(badge.GetTransform(), "Text", text, 20, TemplateUi::White, Vector2(0.f), size);
    return Hidden(badge.GetGameObject());
}

// Creates the parts from back to front: selection boxes, face, icon, lock cover, then the badges.
// Changing the order changes what covers what.
ModelItem& BuildCell(Transform& row, int index)
{
    // Index 1 is the middle of three cells, so the offsets are minus one third of the row width,
    // zero and plus one third. With another cell count the row would no longer be centred.
    const float x = (static_cast<float>(index) - 1.f) * ScrollItem::Width / 3.f;
    GameObject& cell = GameObject::CreateUI("Item" + std::to_string(index + 1), &row);
    TemplateUi::Place(cell, Vector2(0.5f), Vector2(x, 0.f), CellSize);
    ModelItem& item = cell.AddComponent<ModelItem>();
    Transform& t = cell.GetTransform();
    item.m_selectBg = Hidden(TemplateUi::Box(t, "SelectBg", EquippedFace, Vector2(0.f), CellSize).GetGameObject());
    item.selectedFlag = Hidden(TemplateUi::Box(t, "SelectedFlag", SelectFrame, Vector2(0.f), CellSize).GetGameObject());
    // Ten units smaller than the two boxes behind it, so an active one shows as a rim 5 units
    // wide.
    Image& face = TemplateUi::Box(t, "Face", CellFace, Vector2(0.f), CellSize - Vector2(10.f));
    face.GetGameObject().SetActive(true);
    Image& icon = TemplateUi::Box(t, "Icon", IconBlank, Vector2(0.f, 6.f), IconSize);
    icon.SetPreserveAspect(true);
    // The button sits on the icon, so the icon has to take the pointer hits; the tap area is its
    // 150 by 150 square, not the whole cell.
    icon.SetRaycastTarget(true);
    icon.GetGameObject().AddComponent<Button>();
    item.icon = Handle<Image>(icon);
    Text& name = TemplateUi::Label(icon.GetTransform(), "Name", "", 24, TemplateUi::Ink, Vector2(0.f), IconSize - Vector2(10.f));
    name.SetAlignment(ETextAnchor::MiddleCenter);
    item.m_name = Handle<Text>(name);
    Image& lock = TemplateUi::Box(t, "LockFlag", LockCover, Vector2(0.f), CellSize - Vector2(10.f));
    TemplateUi::Label(lock.GetTransform(), "Text", "LOCKED", 24, TemplateUi::White, Vector2(0.f), Vector2(160.f, 40.f));
    item.lockFlag = Hidden(lock.GetGameObject());
    item.m_rvUnlock = Badge(t, "RvUnlock", "AD", TemplateUi::Purple, Vector2(-58.f, 70.f), Vector2(56.f, 32.f));
    // Same place and size as the coloured badge above, so swapping the two does not move anything.
    item.m_rvUnlockGray = Badge(t, "RvUnlockGray", "AD", VideoGrey, Vector2(-58.f, 70.f), Vector2(56.f, 32.f));
    Image& price = TemplateUi::Box(t, "CurrencyRoot", TemplateUi::Gold, Vector2(0.f, -72.f), Vector2(130.f, 34.f));
    // Text and box are stored apart: the price can be written while its box is hidden.
    item.m_currencyText = Handle<Text>(TemplateUi::Label(price.GetTransform(), "Text", "", 22, TemplateUi::Ink, Vector2(0.f), Vector2(120.f, 34.f)));
    item.m_currencyRoot = Hidden(price.GetGameObject());
    item.equipedFlag = Badge(t, "EquipedFlag", "WORN", TemplateUi::Green, Vector2(48.f, 70.f), Vector2(76.f, 32.f));
    // Reaches 80 + 12 = 92 units from the centre, exactly the corner of the 184-unit cell.
    item.m_redPoint = Hidden(TemplateUi::Box(t, "RedPoint", RedDot, Vector2(80.f, 80.f), Vector2(24.f)).GetGameObject());
    return item;
}

void BuildTabs(ChangeModelUI& popup, Transform& window)
{
    GameObject& row = GameObject::CreateUI("Tab", &window);
    TemplateUi::Place(row, Vector2(0.5f), Vector2(0.f, TabY), Vector2(WindowSize.x - 40.f, TabSize.y));
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        // 1.5 is the middle of the indices 0 to 3 and the step is 158, which gives -237, -79, 79
        // and 237. The four tabs take 624 units of the 640-unit row.
        const float x = (static_cast<float>(i) - 1.5f) * (TabSize.x + 8.f);
        // The caption is left empty because the backgrounds added below would cover it; the label
        // is added after them instead.
        Button& button = TemplateUi::ColouredButton(row.GetTransform(), std::string("Tab") + Tabs[i].label, "", TemplateUi::White,
                                                    Vector2(x, 0.f), TabSize);
        Transform& b = button.GetTransform();
        TabBtn& tabButton = button.GetGameObject().AddComponent<TabBtn>();
        tabButton.itemType = Tabs[i].type;
        // With this hidden and the other background left on, each tab starts out unselected.
        tabButton.bg = Hidden(TemplateUi::Box(b, "Bg", TemplateUi::Pink, Vector2(0.f), TabSize).GetGameObject());
        tabButton.unselectBg = Handle<GameObject>(TemplateUi::Box(b, "UnselectBg", TemplateUi::Grey, Vector2(0.f), TabSize).GetGameObject());
        tabButton.icon = Handle<Image>(TemplateUi::Box(b, "Icon", TemplateUi::White, Vector2(0.f, -TabSize.y * 0.5f + 4.f), Vector2(TabSize.x - 20.f, 6.f)));
        TemplateUi::Label(b, "Label", Tabs[i].label, 24, TemplateUi::White, Vector2(0.f), TabSize);
        tabButton.m_redPoint = Hidden(TemplateUi::Box(b, "RedPoint", RedDot, Vector2(TabSize.x * 0.5f - 10.f, TabSize.y * 0.5f - 10.f), Vector2(20.f)).GetGameObject());
    }
    popup.tab = Handle<TabUI>(row.AddComponent<TabUI>());
}

// Stacks the four pages at the same position and hides none of them, so showing one at a time is
// left to the code that drives the popup.
void BuildPages(ChangeModelUI& popup, Transform& window)
{
    UiFactory factory;
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        ScrollView& view = factory.ScrollView(window, std::string("Page") + Tabs[i].label, GridSize);
        view.GetGameObject().GetRectTransform()->SetAnchoredPosition(Vector2(0.f, GridY));
        auto& list = view.GetGameObject().AddComponent<UI::LoopScrollList::LoopScrollView>();
        list.ScrollListType = UI::LoopScrollList::EScrollListType::Vertical;
        list.m_itemPrefabResId = PrefabRegistry::Find(ChangeModelRowTemplate);
        list.m_scrollRect = Handle<ScrollView>(view);
        Transform& content = *view.GetContent();
        popup.contents.emplace_back(&content);
        // Pushed in step with contents, so entry i of both lists means the same page; the last
        // field repeats that index.
        popup.m_unlockItemDatas.push_back({Tabs[i].type, Handle<Transform>(&content), Tabs[i].title, static_cast<int>(i)});
    }
}

// The buy, claim and video buttons share one spot, y = -505 + 80 = -425, so they are alternatives.
// Of the three, only claim is switched off here.
void BuildButtons(BuildContext& context, ChangeModelUI& popup, Transform& window)
{
    Button& close = TemplateUi::ColouredButton(window, "ExitButton", "X", TemplateUi::Purple,
                                               Vector2(WindowSize.x * 0.5f - 46.f, WindowSize.y * 0.5f - 46.f), Vector2(64.f, 64.f));
    popup.btn_exit = Handle<Button>(close);
    Button& buy = TemplateUi::ColouredButton(window, "BuyButton", "", TemplateUi::Gold, Vector2(0.f, -WindowSize.y * 0.5f + 80.f),
                                             Vector2(280.f, 90.f));
    Transform& b = buy.GetTransform();
    popup.m_buyBtnNormalBg = Handle<GameObject>(TemplateUi::Box(b, "NormalBg", TemplateUi::Gold, Vector2(0.f), Vector2(280.f, 90.f)).GetGameObject());
    popup.m_buyBtnGrayBg = Hidden(TemplateUi::Box(b, "GrayBg", TemplateUi::Grey, Vector2(0.f), Vector2(280.f, 90.f)).GetGameObject());
    TemplateUi::Label(b, "Label", "BUY", 28, TemplateUi::White, Vector2(-70.f, 0.f), Vector2(100.f, 60.f));
    popup.m_buyCurrencyValue = Handle<Text>(TemplateUi::Label(b, "Price", "", 30, TemplateUi::Ink, Vector2(50.f, 0.f), Vector2(150.f, 60.f)));
    popup.btn_buy = Handle<Button>(buy);
    Button& claim = TemplateUi::ColouredButton(window, "ClaimButton", "OK", TemplateUi::Green, Vector2(0.f, -WindowSize.y * 0.5f + 80.f),
                                               Vector2(240.f, 90.f));
    claim.GetGameObject().SetActive(false);
    popup.btn_claim = Handle<Button>(claim);
    GameRvButton& video = BuildGameRvButton(context, window, "UnlockButton", "WATCH", ChangeModelUI::RV_LOCATION,
                                            Vector2(0.f, -WindowSize.y * 0.5f + 80.f), Vector2(280.f, 90.f));
    popup.m_unlockButton = Handle<GameRvButton>(video);
}
}  // namespace

GameObject& BuildChangeModelRow(BuildContext& context)
{
    GameObject& row = context.CreateUI("Row");
    row.GetRectTransform()->SetSizeDelta(Vector2(ScrollItem::Width, ScrollItem::Height));
    ScrollItem& item = row.AddComponent<ScrollItem>();
    for (int i = 0; i < ScrollItemGroup::CellCount; ++i) {
        // Appended from left to right, so element i is the cell named "Item" plus i + 1.
        item._modelItems.emplace_back(&BuildCell(row.GetTransform(), i));
    }
    return row;
}

GameObject& BuildChangeModelUI(BuildContext& context)
{
    GameObject& root = PopupTemplate::Root(context, "ChangeModelUI");
    ChangeModelUI& popup = root.AddComponent<ChangeModelUI>();
    // Built before the window so that it lies behind it. It is a button itself, stored so that
    // taps outside the window can be handled.
    popup.btn_bg = Handle<Button>(PopupTemplate::DimmedBackground(context, root.GetTransform(), "Bg", 0.72f));
    Transform& window = TemplateUi::Box(root.GetTransform(), "Window", TemplateUi::Window, Vector2(0.f, WindowY), WindowSize).GetTransform();
    // 520 units wide, so it ends at x = 260, just short of the close button, whose left edge is at
    // 294 - 32 = 262.
    popup.contentTitle = Handle<Text>(TemplateUi::Label(window, "Title", "", 44, TemplateUi::Purple,
                                                        Vector2(0.f, WindowSize.y * 0.5f - 50.f), Vector2(WindowSize.x - 160.f, 64.f)));
    BuildTabs(popup, window);
    BuildPages(popup, window);
    BuildButtons(context, popup, window);
    return root;
}
