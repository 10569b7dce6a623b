/*
 * Builds the stage map's object trees in code and registers a builder for each under its template
 * path. BuildPopup lays out the frame and leaves the two page keys in the popup; the two page
 * builders share BuildPage and differ in object name, band colour and band text. BuildPage lays
 * the dotted path and then the level buttons, both placed by ButtonPosition, so they stay together
 * when that function changes. Level texts start empty and the level looks hidden, so a freshly
 * built page shows just its band and path.
 */
#include "meta/StageSelectPopupTemplate.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/PopupTemplate.h"
#include "meta/StageSelectGroup.h"
#include "meta/StageSelectItemButton.h"
#include "meta/StageSelectPopup.h"
#include "framework/Widget/TemplateUi.h"
#include "sdk/scrollrect/RecyclingScrollView.h"

#include <cmath>

namespace {
// The popup over the 720 x 1280 screen: a header with the title between the star counter (top
// left) and the close button (top right), the list of pages below it.
constexpr float HeaderHeight = 150.f;
constexpr Vector2 ScreenSize{720.f, 1280.f};
// The list takes what the header leaves: 1280 - 150 = 1130 high at the full width of 720.
constexpr Vector2 ListSize{ScreenSize.x, ScreenSize.y - HeaderHeight};
// Centred 40 right of the middle, the 340-wide title spans x 230 to 570 of the 720. The close
// button begins at 616, which limits how far the title can grow or move.
constexpr Vector2 TitlePosition{40.f, -HeaderHeight * 0.5f};  // from the top centre, clear of the counter
constexpr Vector2 TitleSize{340.f, 80.f};
constexpr Vector2 ExitSize{84.f, 84.f};
constexpr Vector2 ExitPosition{-62.f, -HeaderHeight * 0.5f};  // from the top-right corner
constexpr Color Backdrop{0.93f, 0.88f, 0.98f, 1.f};
constexpr Color Header{0.46f, 0.3f, 0.7f, 1.f};

// A page: ten buttons climbing a winding path, the stage's first level at the bottom, under the
// stage's name band.
constexpr int ButtonsPerPage = 10;
constexpr float RowStep = 140.f;       // a button and its stars, clear of the next
constexpr float PathSwing = 190.f;       // the path's sideways reach from the middle
constexpr float BandHeight = 90.f;
constexpr float PageMargin = 70.f;       // below the first button
// 70 + 140 * 9 + 80 + 90 = 1500. The 80 keeps the top button's centre away from the band's strip:
// its purple light reaches 70 up, which leaves 10 clear.
constexpr float PageHeight = PageMargin + RowStep * (ButtonsPerPage - 1) + 80.f + BandHeight;
constexpr float ButtonSide = 96.f;
constexpr float SelectedSide = 112.f;
constexpr float PurpleLightSide = 140.f;
constexpr float StarSide = 30.f;
constexpr float StarGap = 32.f;
// -(96 + 30) / 2 - 2 = -65 from the button's centre. A star then spans -50 to -80, just under the
// button's edge at -48. The next button down begins at -92, or at -84 with the larger selected
// look, so a bigger star or a smaller RowStep soon makes them overlap.
constexpr float StarsBelow = -(ButtonSide + StarSide) * 0.5f - 2.f;
constexpr float IconSide = 56.f;
constexpr int LevelFontSize = 40;
constexpr float PathDotSide = 14.f;
constexpr int PathDotsBetween = 3;

constexpr Color Blue{0.25f, 0.6f, 0.95f, 1.f};
constexpr Color Yellow{1.f, 0.78f, 0.16f, 1.f};
constexpr Color Gray{0.62f, 0.6f, 0.66f, 1.f};
constexpr Color Purple{0.6f, 0.32f, 0.86f, 1.f};
constexpr Color PurpleLight{0.82f, 0.6f, 1.f, 0.6f};
constexpr Color StarLit{1.f, 0.82f, 0.12f, 1.f};
constexpr Color StarFrame{0.3f, 0.22f, 0.4f, 0.55f};
constexpr Color PathDot{0.6f, 0.48f, 0.76f, 0.5f};
constexpr Color FirstPageBand{0.98f, 0.55f, 0.75f, 1.f};
constexpr Color LaterPageBand{0.55f, 0.42f, 0.85f, 1.f};

constexpr const char* StarSprite = "UI/StageMap/star";
constexpr const char* LockSprite = "UI/StageMap/lock";
constexpr const char* NoteSprite = "UI/StageMap/note";
constexpr const char* CameraSprite = "UI/StageMap/camera";
constexpr const char* HandSprite = "UI/StageMap/hand";
constexpr Vector2 HandSize{96.f, 96.f};
constexpr Vector2 HandOffset{34.f, -46.f};  // the fingertip on the button's lower right
constexpr float HandNudge = 16.f;
constexpr float HandNudgeSeconds = 0.5f;

// Gives a button's centre relative to the page's top centre, so y is negative and row 0 is the
// lowest: row 0 is (0, -1430) and row 9 has y -170. The sine takes radians, and 0.9 a row makes a
// full swing in about seven rows: x is near 149 at row 1, 185 at row 2 and -84 at row 4. The reach
// of 190 plus half the 140-wide tap area is 260, inside the 360 between the middle and the
// screen's edge.
Vector2 ButtonPosition(int row)
{
    const float y = -PageHeight + PageMargin + RowStep * static_cast<float>(row);
    return Vector2(PathSwing * std::sin(static_cast<float>(row) * 0.9f), y);
}

Image& Picture(Transform& parent, std::string name, const char* sprite, const Color& color, Vector2 size)
{
    // Box makes a plain rectangle that ignores taps; the sprite then gives it its shape and the
    // colour tints it. White keeps the sprite's own colours.
    Image& image = TemplateUi::Box(parent, std::move(name), color, Vector2(0.f), size);
    image.SetSprite(Resources::Load<Sprite>(sprite));
    return image;
}

Text& LevelText(Transform& parent, std::string name)
{
    return TemplateUi::Label(parent, std::move(name), "", LevelFontSize, TemplateUi::White, Vector2(0.f), Vector2(ButtonSide));
}

void BuildStars(StageSelectItemButton& item, Transform& parent)
{
    for (int i = 0; i < 3; ++i) {
        // i - 1 centres the row on the button: x is -32, 0 and 32, which leaves 2 between stars 30
        // wide.
        const Vector2 at(StarGap * static_cast<float>(i - 1), StarsBelow);
        Image& frame = Picture(parent, "StarFrame" + std::to_string(i + 1), StarSprite, StarFrame, Vector2(StarSide));
        frame.GetRectTransform()->SetAnchoredPosition(at);
        // The lit star is a child of its frame, so it can't show while the frame is hidden. The
        // item gets a handle to the star alone, in left to right order; no handle to the frame is
        // stored here.
        Image& star = Picture(frame.GetTransform(), "Star", StarSprite, StarLit, Vector2(StarSide));
        item.m_stars.push_back(Handle<GameObject>(star.GetGameObject()));
        // Unlit until a look lights them: photoshoots and ballets show empty frames.
        star.GetGameObject().SetActive(false);
        frame.GetGameObject().SetActive(false);
    }
}

// One level button with its four looks; each look starts hidden.
void BuildItem(Transform& page, int row)
{
    // Object names count from 1 and rows from 0, so row 0 becomes "Item1".
    GameObject& root = GameObject::CreateUI("Item" + std::to_string(row + 1), &page);
    TemplateUi::Place(root, Vector2(0.5f, 1.f), ButtonPosition(row), Vector2(PurpleLightSide));
    auto& item = root.AddComponent<StageSelectItemButton>();
    Transform& t = root.GetTransform();

    // The gray look hangs on the root beside the button, not inside it, so hiding the button
    // leaves the lock and its level text visible.
    Image& gray = TemplateUi::Box(t, "Gray", Gray, Vector2(0.f), Vector2(ButtonSide));
    Picture(gray.GetTransform(), "Lock", LockSprite, Color(1.f, 1.f, 1.f, 0.5f), Vector2(IconSide)).GetRectTransform()->SetAnchoredPosition(Vector2(0.f, 8.f));
    item.m_grayText = Handle<Text>(TemplateUi::Label(gray.GetTransform(), "Level", "", 30, TemplateUi::White, Vector2(0.f, -28.f), Vector2(ButtonSide, 36.f)));
    item.m_gray = Handle<GameObject>(gray.GetGameObject());

    // The tappable button carries the looks of a level that can be played.
    Button& button = UiFactory().Button(t, "Button", "");
    TemplateUi::Place(button.GetGameObject(), Vector2(0.5f), Vector2(0.f), Vector2(PurpleLightSide));
    // Alpha 0 makes the button's own square invisible but keeps its Image at 140 x 140, larger
    // than the looks of 96 and 112 drawn in it. Those come from Box, which turns their raycasts
    // off, so they don't take the tap from the button.
    button.GetComponent<Image>()->SetColor(Color(1.f, 1.f, 1.f, 0.f));
    Transform& b = button.GetTransform();
    item.m_Button = Handle<Button>(button);

    // Created before the coloured squares so that it lies behind them and shows as a rim: 140
    // against 96 or 112.
    Image& purpleLight = TemplateUi::Box(b, "PurpleLight", PurpleLight, Vector2(0.f), Vector2(PurpleLightSide));
    item.m_purple_light = Handle<GameObject>(purpleLight.GetGameObject());
    Image& blue = TemplateUi::Box(b, "Blue", Blue, Vector2(0.f), Vector2(ButtonSide));
    item.m_blueLevel = Handle<Text>(LevelText(blue.GetTransform(), "Level"));
    // The note picture and the level text are both centred on the square, so they would overlap if
    // shown together. The yellow look is built the same way.
    item.m_blueCharacter = Handle<GameObject>(Picture(blue.GetTransform(), "Character", NoteSprite, TemplateUi::White, Vector2(IconSide)).GetGameObject());
    item.m_blue = Handle<GameObject>(blue.GetGameObject());
    Image& yellow = TemplateUi::Box(b, "Yellow", Yellow, Vector2(0.f), Vector2(SelectedSide));
    item.m_yellowLevel = Handle<Text>(LevelText(yellow.GetTransform(), "Level"));
    item.m_yellowCharacter = Handle<GameObject>(Picture(yellow.GetTransform(), "Character", NoteSprite, TemplateUi::White, Vector2(IconSide)).GetGameObject());
    item.m_yellow = Handle<GameObject>(yellow.GetGameObject());
    Image& purple = TemplateUi::Box(b, "Purple", Purple, Vector2(0.f), Vector2(ButtonSide));
    Picture(purple.GetTransform(), "Camera", CameraSprite, TemplateUi::White, Vector2(IconSide));
    item.m_purple = Handle<GameObject>(purple.GetGameObject());
    // The stars hang on the button rather than on one look, so they can accompany whichever of its
    // looks is shown.
    BuildStars(item, b);

    // The light is a separate object from the purple square and has to be hidden too. The button
    // itself stays active, with nothing visible on it until a look is shown.
    for (const Handle<GameObject>* look : {&item.m_gray, &item.m_blue, &item.m_yellow, &item.m_purple, &item.m_purple_light}) {
        (*look)->SetActive(false);
    }
}

void BuildPath(Transform& page)
{
    // Stops one row early because each pass also needs the button above: nine gaps of three dots,
    // 27 in all.
    for (int row = 0; row + 1 < ButtonsPerPage; ++row) {
        const Vector2 from = ButtonPosition(row);
        const Vector2 to = ButtonPosition(row + 1);
        for (int dot = 1; dot <= PathDotsBetween; ++dot) {
            // Dividing by the dot count plus one keeps dots off the button centres: they fall at
            // 1/4, 1/2 and 3/4 of the way. Between rows 0 and 1 their y is -1395, -1360 and -1325.
            const float t = static_cast<float>(dot) / static_cast<float>(PathDotsBetween + 1);
            Image& image = TemplateUi::Box(page, "PathDot", PathDot, Vector2(0.f), Vector2(PathDotSide));
            // Box sets no anchor. Place anchors the dot to the top centre, the origin that
            // ButtonPosition counts from.
            TemplateUi::Place(image.GetGameObject(), Vector2(0.5f, 1.f), from + (to - from) * t, Vector2(PathDotSide));
        }
    }
}

GameObject& BuildPage(BuildContext& context, const std::string& name, const Color& band, const std::string& bandText)
{
    GameObject& root = context.CreateUI(name);
    RectTransform& rect = *root.GetRectTransform();
    // Anchored to both top corners with the pivot on the top edge, the page takes its parent's
    // width (a size delta of 0 adds nothing) and hangs 1500 down.
    rect.SetAnchors(Vector2(0.f, 1.f), Vector2(1.f, 1.f));
    rect.SetPivot(Vector2(0.5f, 1.f));
    rect.SetSizeDelta(Vector2(0.f, PageHeight));
    auto& group = root.AddComponent<StageSelectGroup>();
    Image& title = TemplateUi::Box(root.GetTransform(), "Band", band, Vector2(0.f), Vector2(ScreenSize.x - 120.f, BandHeight - 20.f));
    // The 70-high band is centred 45 below the top, which leaves 10 above and below it in its
    // strip of 90.
    TemplateUi::Place(title.GetGameObject(), Vector2(0.5f, 1.f), Vector2(0.f, -BandHeight * 0.5f), Vector2(ScreenSize.x - 120.f, BandHeight - 20.f));
    TemplateUi::Label(title.GetTransform(), "Text", bandText, 36, TemplateUi::White, Vector2(0.f), Vector2(ScreenSize.x - 140.f, BandHeight - 20.f));
    GameObject& levels = context.CreateUI("Levels", &root.GetTransform());
    // Stretched over the whole page, the container has the same top centre as the page, so
    // ButtonPosition holds for everything placed in it.
    UiFactory::Stretch(*levels.GetRectTransform());
    // The path comes before the buttons so that they lie over its dots. It also means the
    // container's first 27 children are dots, with the items after them.
    BuildPath(levels.GetTransform());
    for (int row = 0; row < ButtonsPerPage; ++row) {
        BuildItem(levels.GetTransform(), row);
    }
    group.m_Parent = Handle<Transform>(levels.GetTransform());
    return root;
}
}  // namespace

void StageSelectPopupTemplate::Register()
{
    // The page keys registered below are the same constants BuildPopup hands to the popup; the
    // popup and hand keys come from the classes that declare them.
    PrefabRegistry::Register(StageSelectPopup::TEMPLATE_PATH, &BuildPopup);
    PrefabRegistry::Register(FIRST_PAGE, &BuildFirstPage);
    PrefabRegistry::Register(LATER_PAGE, &BuildLaterPage);
    PrefabRegistry::Register(StageSelectGroup::HAND_TIP_TEMPLATE, &BuildHandTip);
}

GameObject& StageSelectPopupTemplate::BuildFirstPage(BuildContext& context)
{
    return BuildPage(context, "StageSelectGroup_First", FirstPageBand, "THE AUDITION");
}

GameObject& StageSelectPopupTemplate::BuildLaterPage(BuildContext& context)
{
    return BuildPage(context, "StageSelectGroup", LaterPageBand, "ON STAGE");
}

GameObject& StageSelectPopupTemplate::BuildHandTip(BuildContext& context)
{
    GameObject& root = context.CreateUI("PopItTips");
    TemplateUi::Place(root, Vector2(0.5f), Vector2(0.f), HandSize);
    Image& hand = Picture(root.GetTransform(), "Hand", HandSprite, TemplateUi::White, HandSize);
    RectTransform& rect = *hand.GetRectTransform();
    rect.SetAnchoredPosition(HandOffset);
    // The starting position has to be set before this: y swings from -46 to -62 in half a second
    // and back, endlessly with -1 loops. Just the hand moves, so the root can be placed anywhere
    // without disturbing the swing, and as owner it ties the tween to the tip.
    Tween::AnchorPosY(rect, HandOffset.y - HandNudge, HandNudgeSeconds).SetLoops(-1, ELoopType::Yoyo).SetOwner(root);
    return root;
}

GameObject& StageSelectPopupTemplate::BuildPopup(BuildContext& context)
{
    GameObject& root = PopupTemplate::Root(context, "StageSelectPopup");
    auto& popup = root.AddComponent<StageSelectPopup>();
    Transform& t = root.GetTransform();
    TemplateUi::Backdrop(t, "Bg", Backdrop);

    ::ScrollView& view = context.Ui().ScrollView(t, "ScrollRectMulti", ListSize);
    // Anchored to the bottom centre and raised by half its height, the list covers the lowest 1130
    // of the screen and ends where the header begins.
    TemplateUi::Place(view.GetGameObject(), Vector2(0.5f, 0.f), Vector2(0.f, ListSize.y * 0.5f), ListSize);
    // The selected level is brought to the viewport's origin: its middle.
    view.GetViewport()->SetPivot(Vector2(0.5f));
    view.SetMovementType(::ScrollView::EMovementType::Clamped);
    popup.ScrollRectMulti = Handle<RecyclingScrollView>(view.GetGameObject().AddComponent<RecyclingScrollView>());
    // The first stage's page key comes first, the later stages' key second.
    popup._stageSelectGroup = {FIRST_PAGE, LATER_PAGE};

    // Created after the list, so the header and what follows it lie above the pages.
    Image& header = TemplateUi::Box(t, "Header", Header, Vector2(0.f), Vector2(ScreenSize.x, HeaderHeight));
    TemplateUi::Place(header.GetGameObject(), Vector2(0.5f, 1.f), Vector2(0.f, -HeaderHeight * 0.5f), Vector2(ScreenSize.x, HeaderHeight));
    Text& title = TemplateUi::Label(t, "Title", "STAGE MAP", 48, TemplateUi::White, Vector2(0.f), TitleSize);
    TemplateUi::Place(title.GetGameObject(), Vector2(0.5f, 1.f), TitlePosition, TitleSize);
    Button& exit = TemplateUi::ColouredButton(t, "Exit", "X", TemplateUi::Pink, Vector2(0.f), ExitSize);
    // The anchor is the top-right corner, so the negative offsets lead inwards: the 84-wide button
    // ends 20 from the right edge.
    TemplateUi::Place(exit.GetGameObject(), Vector2(1.f, 1.f), ExitPosition, ExitSize);
    popup.m_Exit = Handle<Button>(exit);
    return root;
}
