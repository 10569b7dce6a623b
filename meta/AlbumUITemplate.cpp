/*
 * Builds the album's objects in code: the list row with its three slots and locks, the photo frame
 * for a ballet, and the screen around the list. RegisterAlbumTemplates enters the row and frame
 * builders in the registry; it has to run before BuildAlbumUI, which looks the row template up
 * while building. AlbumBarItem later finds a frame there by path and reaches into it by child
 * name, so the names Bg, Mask and Screenshoot must stay in step with that class.
 */
#include "meta/AlbumUITemplate.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/Widget/TemplateUi.h"
#include "meta/AlbumBarGroup.h"
#include "meta/AlbumBarItem.h"
#include "meta/AlbumManager.h"
#include "meta/AlbumUI.h"
#include "meta/PosterLooks.h"
#include "services/scrolllist/LoopScrollView.h"

namespace {

constexpr Vector2 WindowSize{680.f, 1080.f};
constexpr Vector2 CloseSize{64.f, 64.f};
constexpr float CloseInset = 46.f;  // the close button's middle from the window's top-right corner
constexpr Vector2 ListSize{640.f, 920.f};
constexpr float ListY = -50.f;
constexpr float ListGap = 16.f;
// Three rows take 3 * 272 + 2 * 16 = 848 of the list's 920 height, so the minimum grid of nine
// slots fits without scrolling.
constexpr Vector2 RowSize{ListSize.x, 272.f};
constexpr Vector2 SlotSize{200.f, 272.f};
// Slot width plus a gap of 12; three slots span 2 * 212 + 200 = 624 of the row's 640.
constexpr float SlotStep = 212.f;
constexpr Color LockBgColor{0.88f, 0.82f, 0.92f, 1.f};
constexpr Color LockColor{0.55f, 0.45f, 0.68f, 1.f};
constexpr Vector2 LockBodySize{64.f, 52.f};
constexpr Vector2 LockShackleSize{40.f, 40.f};
constexpr float LockShackleBar = 10.f;
constexpr Vector2 KeyholeSize{12.f, 20.f};

// The frame, drawn at full size and shown at AlbumBarItem::PosterScale: 192 x 262 in a slot.
constexpr Vector2 FrameSize{600.f, 820.f};
// Reaches 30 past the frame on every side.
constexpr Vector2 FrameBgSize{FrameSize + Vector2(60.f)};
constexpr Vector2 PhotoWindowSize{540.f, 540.f};
// The window spans -160 to 380 within a frame of -410 to 410, which leaves a border of 30 above
// it, the same as at its sides.
constexpr float PhotoWindowY = 110.f;
// Taken off the whole width and height, so the rim around the photo is 8 on each side.
constexpr float PhotoInset = 16.f;
// At 120 high the title spans -330 to -210, clear of the photo window's lower edge at -160.
constexpr float FrameNameY = -270.f;
constexpr int FrameNameFontSize = 64;
constexpr Vector2 FrameNameSize{FrameSize.x - 40.f, 120.f};
constexpr float FrameBgLight = 0.4f;  // the backdrop: the ballet's colour mixed with this much white

// A padlock: a body with a keyhole under an open-topped shackle of three bars.
void BuildLock(Transform& slot, AlbumBarItem& item)
{
    Image& bg = TemplateUi::Box(slot, "UnlockBg", LockBgColor, Vector2(0.f), SlotSize);
    item.m_unlockbg = Handle<GameObject>(bg.GetGameObject());
    GameObject& lock = GameObject::CreateUI("Unlock", &slot);
    // 64 x 92, the body's height plus the shackle's.
    TemplateUi::Place(lock, Vector2(0.5f), Vector2(0.f), LockBodySize + Vector2(0.f, LockShackleSize.y));
    Transform& l = lock.GetTransform();
    // Lowers the body by half the shackle's height, to -20, so that body and shackle together are
    // centred; the body then spans -46 to 6.
    const float bodyY = -LockShackleSize.y * 0.5f;
    TemplateUi::Box(l, "Body", LockColor, Vector2(0.f, bodyY), LockBodySize);
    TemplateUi::Box(l, "Keyhole", LockBgColor, Vector2(0.f, bodyY), KeyholeSize);
    // -20 + 46 = 26, so the shackle spans 6 to 46 and rests exactly on the body.
    const float shackleY = bodyY + (LockBodySize.y + LockShackleSize.y) * 0.5f;
    // (40 - 10) / 2 = 15, which puts the outer edges of the side bars at the shackle's full width
    // of 40.
    const float side = (LockShackleSize.x - LockShackleBar) * 0.5f;
    TemplateUi::Box(l, "ShackleLeft", LockColor, Vector2(-side, shackleY), Vector2(LockShackleBar, LockShackleSize.y));
    TemplateUi::Box(l, "ShackleRight", LockColor, Vector2(side, shackleY), Vector2(LockShackleBar, LockShackleSize.y));
    // Centred at 26 + 15 = 41, so its upper edge is level with the tops of the side bars.
    TemplateUi::Box(l, "ShackleTop", LockColor, Vector2(0.f, shackleY + (LockShackleSize.y - LockShackleBar) * 0.5f),
                    Vector2(LockShackleSize.x, LockShackleBar));
    item.m_unlock = Handle<GameObject>(lock);
}

}  // namespace

GameObject& BuildAlbumRow(BuildContext& context)
{
    GameObject& row = context.CreateUI("Row");
    row.GetRectTransform()->SetSizeDelta(RowSize);
    auto& group = row.AddComponent<AlbumBarGroup>();
    // AlbumBarGroup reports the row's size to the list from this rectangle; without it both would
    // be 0.
    group.m_rect = Handle<RectTransform>(row.GetRectTransform());
    for (int i = 0; i < AlbumManager::GroupItemMaxNum; ++i) {
        GameObject& slot = context.CreateUI("Item" + std::to_string(i + 1), &row.GetTransform());
        // Gives the middles -212, 0 and 212. The i - 1 centres exactly three slots, so another
        // GroupItemMaxNum would need a different offset and row width.
        TemplateUi::Place(slot, Vector2(0.5f), Vector2(SlotStep * static_cast<float>(i - 1), 0.f), SlotSize);
        auto& item = slot.AddComponent<AlbumBarItem>();
        BuildLock(slot.GetTransform(), item);
        // Slots are added from left to right, and AlbumBarGroup pairs them with the row's entries
        // by index.
        group.m_images.emplace_back(&item);
    }
    return row;
}

GameObject& BuildAlbumFrame(BuildContext& context, const PosterLook& look)
{
    GameObject& frame = context.CreateUI(std::string("Album_") + look.resName);
    frame.GetRectTransform()->SetSizeDelta(FrameSize);
    Transform& f = frame.GetTransform();
    // Each channel becomes 0.6 of the ballet's colour plus 0.4 of white, so 0.5 turns into 0.7.
    // Built first, so that it lies behind the border.
    TemplateUi::Box(f, "Bg", look.color * (1.f - FrameBgLight) + TemplateUi::White * FrameBgLight, Vector2(0.f), FrameBgSize);
    TemplateUi::Box(f, "Border", look.color, Vector2(0.f), FrameSize);
    Image& mask = TemplateUi::Box(f, "Mask", look.accent, Vector2(0.f, PhotoWindowY), PhotoWindowSize);
    // Made a child of the mask, not of the frame, as AlbumBarItem::ScreenshootPath expects.
    TemplateUi::Box(mask.GetTransform(), "Screenshoot", TemplateUi::White, Vector2(0.f), PhotoWindowSize - Vector2(PhotoInset));
    TemplateUi::Label(f, "Name", look.title, FrameNameFontSize, look.accent, Vector2(0.f, FrameNameY), FrameNameSize);
    return frame;
}

AlbumUI& BuildAlbumUI(BuildContext& context, Transform& parent)
{
    GameObject& screen = context.CreateUI("AlbumUI", &parent);
    UiFactory::Stretch(*screen.GetRectTransform());
    auto& album = screen.AddComponent<AlbumUI>();
    Transform& window = TemplateUi::PopupWindow(screen.GetTransform(), WindowSize, 0.f, "ALBUM");
    // The popup's mask lies beside the window, under the screen; if none is found, the background
    // handle stays empty.
    if (Transform* mask = screen.GetTransform().Find("Mask")) {
        album.m_bgMaskBtn = Handle<Button>(mask->GetGameObject().AddComponent<Button>());
    }
    // The button's middle is at (340 - 46, 540 - 46) = (294, 494), which leaves 14 between its
    // edges and the window's.
    album.m_ExtiBtn = Handle<Button>(TemplateUi::ColouredButton(
        window, "ExitButton", "X", TemplateUi::Purple, WindowSize * 0.5f - Vector2(CloseInset), CloseSize));

    ScrollView& view = UiFactory().ScrollView(window, "ScrollView", ListSize);
    view.GetGameObject().GetRectTransform()->SetAnchoredPosition(Vector2(0.f, ListY));
    auto& list = view.GetGameObject().AddComponent<UI::LoopScrollList::LoopScrollView>();
    list.ScrollListType = UI::LoopScrollList::EScrollListType::Vertical;
    list.m_verticalLayoutSettings.gap = ListGap;
    // Looked up once, here; a template registered later would not reach this list.
    list.m_itemPrefabResId = PrefabRegistry::Find(AlbumUI::ROW_TEMPLATE);
    list.m_scrollRect = Handle<ScrollView>(view);
    album.m_scroolView = Handle<UI::LoopScrollList::LoopScrollView>(list);
    // AlbumUI::Close removes all children of this object, so nothing but rows may be placed under
    // it.
    album.m_Parent = Handle<Transform>(view.GetContent());
    // The screen starts hidden; the caller shows it.
    screen.SetActive(false);
    return album;
}

void RegisterAlbumTemplates()
{
    PrefabRegistry::Register(AlbumUI::ROW_TEMPLATE, &BuildAlbumRow);
    // One builder serves every ballet and receives the look to draw; the prefix keeps these frames
    // apart from other templates made from the same looks.
    PosterLooks::RegisterEach(PosterLooks::FramePrefix, &BuildAlbumFrame);
}
