/*
 * Builds the photoshoot's whole screen in code: one canvas with a full-size root, and under it the
 * dress and pose panels, the back button, the poster and reward screens and the photo flash. Each
 * panel builder creates its widgets, fills the handles of its component and hooks that component
 * into MiniPhotoshootUI. The rows of the lists are not made along with the panels but come from
 * templates found by name, so the templates have to be registered before the canvas is built.
 * Widgets that depend on the current step start hidden or empty, and their components fill and
 * show them later.
 */
#include "minigames/photoshoot/MiniPhotoshootCanvas.h"

#include "dancer/BackButton.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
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
#include "framework/Widget/TemplateUi.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"
#include "minigames/photoshoot/MiniPhotoshootUI.h"
#include "minigames/photoshoot/PhotoshootDecorateGroup.h"
#include "minigames/photoshoot/PhotoshootDecorateItem.h"
#include "minigames/photoshoot/PhotoshootDecorateUI.h"
#include "minigames/photoshoot/PhotoshootPanelsTemplate.h"
#include "minigames/photoshoot/PhotoshootPoseGroup.h"
#include "minigames/photoshoot/PhotoshootPoseItem.h"
#include "minigames/photoshoot/PhotoshootPoseUI.h"
#include "minigames/photoshoot/PhotoshootPosterUI.h"
#include "minigames/photoshoot/PhotoshootRewardUI.h"
#include "services/scrolllist/LoopScrollView.h"

#include <array>
#include <string>

using UI::LoopScrollList::EScrollListType;
using UI::LoopScrollList::LoopScrollView;

namespace {
// Under the main menu, as level scenes are.
constexpr int CanvasSortingOrder = -10;

// The dancer stands in the middle; each panel keeps the top for its titles and texts and the
// bottom for its list and buttons, so nothing covers her.
constexpr float TitleY = 565.f;
constexpr Vector2 TitleSize{330.f, 80.f};
constexpr Vector2 TitleIconSize{84.f, 84.f};
constexpr float TitleIconX = -200.f;
constexpr Vector2 CtaPosition{0.f, 485.f};
constexpr Vector2 CtaSize{680.f, 60.f};
constexpr Vector2 ListPosition{0.f, -395.f};
// Measured around their centres, the list reaches from y -493 to -297, and the tallest button, 100
// high at -560, ends at -510. That leaves 17 units between them, so a taller list or button needs
// the other moved.
constexpr Vector2 ListSize{700.f, 196.f};
constexpr float ButtonsY = -560.f;
constexpr Vector2 StepButtonSize{260.f, 96.f};
// Used with both signs: the 260 wide buttons cover x 40 to 300 and -300 to -40, with 80 units
// between them.
constexpr float StepButtonX = 170.f;
constexpr Vector2 ShotButtonSize{300.f, 100.f};
constexpr float ShotButtonX = 90.f;
constexpr Vector2 PoseBackSize{200.f, 96.f};
// The pose step's two buttons differ in width, so they have their own places: BACK covers x -320
// to -120 and TAKE PHOTO -60 to 240.
constexpr float PoseBackX = -220.f;
constexpr Vector2 LevelBackPosition{-300.f, 580.f};
constexpr Vector2 LevelBackSize{90.f, 90.f};
constexpr Vector2 AccentPosition{0.f, 570.f};
constexpr Vector2 AccentSize{460.f, 60.f};
constexpr Vector2 MissionPosition{0.f, 505.f};
constexpr Vector2 MissionSize{690.f, 70.f};
constexpr Vector2 PromptPosition{0.f, 530.f};
constexpr Vector2 PromptSize{660.f, 80.f};
constexpr Vector2 GradePosition{0.f, 300.f};
constexpr Vector2 TurnHintPosition{0.f, -255.f};
// Sits just above the list: 54 high at y -255 its lower edge is at -282, and the list begins at
// -297.
constexpr Vector2 TurnHintSize{520.f, 54.f};

// A dress cell: the icon on a light tile; the mark is a pink rim between tile and icon.
constexpr Vector2 DressRowSize{176.f, 190.f};
constexpr Vector2 DressCellSize{164.f, 164.f};
// 28 less than the cell in both directions, so 14 units of the mark show on each side of the icon.
constexpr Vector2 DressIconSize{136.f, 136.f};
// A pose row: four cells side by side.
constexpr int PoseCells = 4;
constexpr Vector2 PoseRowSize{690.f, 186.f};
constexpr Vector2 PoseCellSize{142.f, 156.f};
// Cells are 142 wide, so 22 units stay free between neighbours.
constexpr float PoseCellSpacing = 164.f;
constexpr Vector2 PoseMarkSize{170.f, 188.f};  // a rim round the enlarged picture
constexpr Vector2 PosePictureSize{130.f, 130.f};
constexpr Vector2 PosePictureOffset{0.f, 10.f};
constexpr Vector2 PoseTitleOffset{0.f, -64.f};
constexpr Vector2 PoseTitleSize{140.f, 26.f};
constexpr Vector2 HandTipSize{70.f, 70.f};
constexpr Vector2 HandTipOffset{48.f, -58.f};

constexpr Color Tile{0.99f, 0.96f, 0.99f, 0.95f};
constexpr Color Mark{1.f, 0.45f, 0.7f, 1.f};
constexpr Color ListBackground{0.16f, 0.1f, 0.22f, 0.55f};
constexpr Color PoseCellColor{0.72f, 0.68f, 0.78f, 1.f};  // the pictures not chosen are dimmed
constexpr Color PoseCellSelected{1.f, 1.f, 1.f, 1.f};
constexpr Color ClearWhite{1.f, 1.f, 1.f, 0.f};

const std::string DressRowTemplate = "photoshoot/DecorateGroup";
const std::string PoseRowTemplate = "photoshoot/PoseGroup";
const std::string FlashController = "animators/photoshoot/photoflash";
const std::string GradeController = "animators/photoshoot/grade";
const std::string HandSprite = "UI/PoseLevel/hand";
const std::string PosePictureFolder = "UI/Photoshoot/pose_";
// The position in this array becomes the position in the panel's m_imgstate, so the order is part
// of the meaning.
const std::array<std::string, 2> GradeSprites{"UI/Photoshoot/ok", "UI/Photoshoot/perfect"};
// The panel's icons in its order: outfit, makeup, shoe.
const std::array<std::string, 3> PanelIcons{"icons/items/cloth_002", "icons/items/hair_002", "icons/items/equip_002"};
// Runs parallel to MiniGame_Photoshoot::PoseClips: title i labels clip i, so reordering one list
// means reordering the other. PoseClips needs at least PoseCells entries.
const std::array<std::string, PoseCells> PoseTitles{"ARABESQUE", "ARMS IN V", "ATTITUDE", "RETIRE"};

// Makes an empty panel that fills its parent, so children placed in it use the same coordinates as
// those placed on the root.
RectTransform& StretchedPanel(BuildContext& context, Transform& root, const std::string& name)
{
    GameObject& panel = context.CreateUI(name, &root);
    UiFactory::Stretch(*panel.GetRectTransform());
    return *panel.GetRectTransform();
}

LoopScrollView& BuildList(Transform& parent, EScrollListType type, const std::string& rowTemplate)
{
    // The last two arguments are opposites, so a list scrolls along one axis only: the dress list
    // sideways, the pose list up and down.
    ScrollView& view = UiFactory().ScrollView(parent, "List", ListSize, type != EScrollListType::Horizontal,
                                              type == EScrollListType::Horizontal);
    view.GetGameObject().GetRectTransform()->SetAnchoredPosition(ListPosition);
    view.GetGameObject().GetComponent<Image>()->SetColor(ListBackground);
    LoopScrollView& list = view.GetGameObject().AddComponent<LoopScrollView>();
    list.ScrollListType = type;
    // The list keeps the template and not a finished row. The name has to be registered by the
    // time this runs.
    list.m_itemPrefabResId = PrefabRegistry::Find(rowTemplate);
    list.m_scrollRect = Handle<ScrollView>(view);
    // Only the horizontal settings are filled in, whichever type the list has.
    list.m_horizontalLayoutSettings.paddingLeft = 10.f;
    list.m_horizontalLayoutSettings.gap = 6.f;
    return list;
}

// Builds the template for one dress row, which holds a single cell because InitDataFromType puts
// one dress in each row. Button and cell component both sit on the tile, and the row lists the
// cell in m_Items.
GameObject& BuildDressRow(BuildContext& context)
{
    GameObject& root = context.CreateUI("PhotoshootDecorateGroup");
    root.GetRectTransform()->SetSizeDelta(DressRowSize);
    auto& row = root.AddComponent<PhotoshootDecorateGroup>();
    row.m_rct = Handle<RectTransform>(root.GetRectTransform());
    Image& tile = TemplateUi::Box(root.GetTransform(), "Item", Tile, Vector2(0.f), DressCellSize);
    // The tile is the button's target graphic and the area that takes the tap, so it has to
    // receive raycasts.
    tile.SetRaycastTarget(true);
    Button& button = tile.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&tile);
    // Created before the icon, since later siblings are drawn on top. In the other order the mark,
    // as large as the cell, would cover the icon.
    Image& mark = TemplateUi::Box(tile.GetTransform(), "Select", Mark, Vector2(0.f), DressCellSize);
    Image& icon = TemplateUi::Box(tile.GetTransform(), "Content", TemplateUi::White, Vector2(0.f), DressIconSize);
    auto& cell = tile.GetGameObject().AddComponent<PhotoshootDecorateItem>();
    cell.m_ClickButton = Handle<Button>(button);
    cell.m_select_image = Handle<GameObject>(mark.GetGameObject());
    cell.m_Content = Handle<Image>(icon);
    mark.GetGameObject().SetActive(false);
    row.m_Items.emplace_back(cell);
    return root;
}

// Builds the template for the pose row, whose cells match the entries of the one data row in
// InitSelectPoseData. Each cell is a slot with the mark, the tile, the picture and the title; the
// cell component sits on the slot, the button on the tile.
GameObject& BuildPoseRow(BuildContext& context)
{
    GameObject& root = context.CreateUI("PhotoshootPoseGroup");
    root.GetRectTransform()->SetSizeDelta(PoseRowSize);
    auto& row = root.AddComponent<PhotoshootPoseGroup>();
    row.m_rct = Handle<RectTransform>(root.GetRectTransform());
    const auto hand = Resources::Load<Sprite>(HandSprite);
    for (int i = 0; i < PoseCells; ++i) {
        // Centres the cells on the row: with 4 cells the factors are -1.5, -0.5, 0.5 and 1.5,
        // giving x -246, -82, 82 and 246. The outer slots, 170 wide, end at -331 and 331, inside
        // the row's 690.
        const Vector2 at{PoseCellSpacing * (static_cast<float>(i) - 0.5f * (PoseCells - 1)), 0.f};
        GameObject& slot = context.CreateUI("Pose" + std::to_string(i), &root.GetTransform());
        TemplateUi::Place(slot, Vector2(0.5f), at, PoseMarkSize);
        // Here the mark lies beneath the tile, not on it as in a dress cell. It is larger than the
        // tile, so a rim of 14 units shows at the sides and 16 above and below.
        Image& mark = TemplateUi::Box(slot.GetTransform(), "Select", Mark, Vector2(0.f), PoseMarkSize);
        Image& tile = TemplateUi::Box(slot.GetTransform(), "Tile", Tile, Vector2(0.f), PoseCellSize);
        tile.SetRaycastTarget(true);
        Button& button = tile.GetGameObject().AddComponent<Button>();
        button.SetTargetGraphic(&tile);
        const std::string& clip = MiniGame_Photoshoot::PoseClips[static_cast<std::size_t>(i)];
        // The file name is the folder prefix plus the clip's name, so a renamed clip needs its
        // picture renamed too.
        Image& picture = UiFactory().Image(tile.GetTransform(), "Content", Resources::Load<Sprite>(PosePictureFolder + clip), PosePictureSize);
        picture.GetRectTransform()->SetAnchoredPosition(PosePictureOffset);
        // The picture lies over the tile and must not catch the tap meant for the tile's button.
        picture.SetRaycastTarget(false);
        Text& title = TemplateUi::Label(tile.GetTransform(), "Title", PoseTitles[static_cast<std::size_t>(i)], 20, TemplateUi::Ink,
                                        PoseTitleOffset, PoseTitleSize);
        title.SetRaycastTarget(false);
        auto& cell = slot.AddComponent<PhotoshootPoseItem>();
        cell.m_ClickButton = Handle<Button>(button);
        cell.m_select_image = Handle<GameObject>(mark.GetGameObject());
        cell.m_content_image = Handle<Image>(picture);
        cell.m_selectColor = PoseCellSelected;
        cell.m_noSelectColor = PoseCellColor;
        if (i == 0) {
            // The first cell points the way until the player has tapped it once.
            Image& tip = UiFactory().Image(slot.GetTransform(), "HandTip", hand, HandTipSize);
            tip.GetRectTransform()->SetAnchoredPosition(HandTipOffset);
            // The hand is drawn over the tile's corner, so it has to let taps through to the
            // button beneath. Only the first cell gets m_noTips; in the others that handle stays
            // unset.
            tip.SetRaycastTarget(false);
            cell.m_noTips = Handle<GameObject>(tip.GetGameObject());
        }
        // No pose is chosen at first. The cell reaches the mark through m_select_image to show it
        // later.
        mark.GetGameObject().SetActive(false);
        row.m_Items.emplace_back(cell);
    }
    return root;
}

// One panel serves the shoe, cloth and hair steps. Title and call to action are therefore created
// without text, and the list gets its data from PhotoshootDecorateUI::Init at each step.
void BuildDressPanel(BuildContext& context, MiniPhotoshootUI& screen, Transform& root)
{
    RectTransform& rect = StretchedPanel(context, root, "PhotoshootDecorateUI");
    Transform& panel = rect.GetTransform();
    auto& dress = rect.GetGameObject().AddComponent<PhotoshootDecorateUI>();
    for (std::size_t i = 0; i < PanelIcons.size(); ++i) {
        Image& icon = UiFactory().Image(panel, "Icon" + std::to_string(i), Resources::Load<Sprite>(PanelIcons[i]), TitleIconSize);
        icon.GetRectTransform()->SetAnchoredPosition(Vector2(TitleIconX, TitleY));
        icon.SetRaycastTarget(false);
        // The three icons share one place beside the title, so they start hidden; with more than
        // one showing they would overlap.
        icon.GetGameObject().SetActive(false);
        dress.m_Icon[i] = Handle<GameObject>(icon.GetGameObject());
    }
    dress.m_Title = Handle<Text>(TemplateUi::Label(panel, "Title", "", 56, TemplateUi::White, Vector2(40.f, TitleY), TitleSize));
    Text& cta = TemplateUi::Label(panel, "TextCTA", "", 34, TemplateUi::Gold, CtaPosition, CtaSize);
    cta.GetGameObject().SetActive(false);
    dress.m_TextCTA = Handle<Text>(cta);
    dress._scrollView = Handle<LoopScrollView>(BuildList(panel, EScrollListType::Horizontal, DressRowTemplate));
    dress.m_Next = Handle<Button>(TemplateUi::ColouredButton(panel, "Next", "NEXT", TemplateUi::Pink,
                                                            Vector2(StepButtonX, ButtonsY), StepButtonSize));
    dress.m_Last = Handle<Button>(TemplateUi::ColouredButton(panel, "Last", "BACK", TemplateUi::Grey,
                                                            Vector2(-StepButtonX, ButtonsY), StepButtonSize));
    screen.m_Decorate = Handle<PhotoshootDecorateUI>(dress);
}

void BuildPosePanel(BuildContext& context, MiniPhotoshootUI& screen, Transform& root)
{
    RectTransform& rect = StretchedPanel(context, root, "PhotoshootPoseUI");
    Transform& panel = rect.GetTransform();
    auto& pose = rect.GetGameObject().AddComponent<PhotoshootPoseUI>();
    pose.m_poseText = Handle<Text>(TemplateUi::Label(panel, "PoseText", "", 44, TemplateUi::White, PromptPosition, PromptSize));
    Text& accent = TemplateUi::Label(panel, "BounText", "MISSION", 40, TemplateUi::Gold, AccentPosition, AccentSize);
    accent.GetGameObject().SetActive(false);
    pose.m_bounText = Handle<Text>(accent);
    Text& mission = TemplateUi::Label(panel, "CtaText", "", 34, TemplateUi::White, MissionPosition, MissionSize);
    mission.GetGameObject().SetActive(false);
    pose.m_ctaText = Handle<Text>(mission);
    // The grade shows while the panel itself is hidden for the photo, so it hangs on the screen.
    Image& grade = UiFactory().Image(*panel.GetParent(), "ImgText", nullptr);
    grade.GetRectTransform()->SetAnchoredPosition(GradePosition);
    grade.SetRaycastTarget(false);
    Animator& pop = grade.GetGameObject().AddComponent<Animator>();
    pop.SetController(Resources::Load<AnimatorController>(GradeController));
    // Hidden after its animator has its controller, so the grade is ready to play once the panel
    // shows it.
    grade.GetGameObject().SetActive(false);
    pose.m_imgText = Handle<Image>(grade);
    pose.m_imgTextAnimator = Handle<Animator>(pop);
    for (std::size_t i = 0; i < GradeSprites.size(); ++i) {
        pose.m_imgstate[i] = Resources::Load<Sprite>(GradeSprites[i]);
    }
    Text& turn = TemplateUi::Label(panel, "RotImage", "< DRAG TO TURN HER >", 30, TemplateUi::White, TurnHintPosition, TurnHintSize);
    turn.GetGameObject().SetActive(false);
    pose.m_rotImage = Handle<GameObject>(turn.GetGameObject());
    pose._scrollView = Handle<LoopScrollView>(BuildList(panel, EScrollListType::Vertical, PoseRowTemplate));
    pose.m_NextBtn = Handle<Button>(TemplateUi::ColouredButton(panel, "Shot", "TAKE PHOTO", TemplateUi::Pink,
                                                              Vector2(ShotButtonX, ButtonsY), ShotButtonSize));
    pose.m_LastBtn = Handle<Button>(TemplateUi::ColouredButton(panel, "Last", "BACK", TemplateUi::Grey,
                                                              Vector2(PoseBackX, ButtonsY), PoseBackSize));
    // The dress steps come before the pose step, so this panel starts hidden while the dress panel
    // stays active.
    rect.GetGameObject().SetActive(false);
    screen.mPose = Handle<PhotoshootPoseUI>(pose);
}

void BuildFlash(MiniPhotoshootUI& screen, Transform& root)
{
    // Starts with alpha 0 and no size; the stretch below makes it fill the screen. It stays
    // invisible until its animator's clip raises the colour.
    Image& flash = TemplateUi::Box(root, "PhotoFlash", ClearWhite, Vector2(0.f), Vector2(0.f));
    UiFactory::Stretch(*flash.GetRectTransform());
    Animator& animator = flash.GetGameObject().AddComponent<Animator>();
    animator.SetController(Resources::Load<AnimatorController>(FlashController));
    screen.m_PhotflashAni = Handle<Animator>(animator);
}
}  // namespace

// The order of the calls is the drawing order, as later siblings cover earlier ones. The back
// button lies over the two panels but under the poster and reward screens, and the flash comes
// last so that it can whiten everything.
MiniPhotoshootUI& BuildMiniPhotoshootCanvas(BuildContext& context)
{
    Canvas& canvas = context.Ui().Canvas("MiniPhotoshootCanvas", CanvasSortingOrder);
    GameObject& root = context.CreateUI("MiniPhotoshootUI", &canvas.GetTransform());
    UiFactory::Stretch(*root.GetRectTransform());
    MiniPhotoshootUI& screen = root.AddComponent<MiniPhotoshootUI>();
    // The canvas's own rectangle is kept here, not that of the stretched root beneath it.
    screen.m_Canvas = Handle<RectTransform>(canvas.GetGameObject().GetRectTransform());
    Transform& s = root.GetTransform();
    BuildDressPanel(context, screen, s);
    BuildPosePanel(context, screen, s);
    Button& back = TemplateUi::ColouredButton(s, "BackButton", "\u2190", TemplateUi::Purple, LevelBackPosition, LevelBackSize);
    back.GetGameObject().AddComponent<BackButton>();
    screen.m_backBtn = Handle<GameObject>(back.GetGameObject());
    screen.mPoster = Handle<PhotoshootPosterUI>(BuildPhotoshootPosterUI(context, s));
    screen.mReward = Handle<PhotoshootRewardUI>(BuildPhotoshootRewardUI(context, s));
    BuildFlash(screen, s);
    return screen;
}

// Registers the builder functions, not finished rows. The names are the same constants that the
// panels hand to BuildList, so a template and its list cannot drift apart.
void RegisterPhotoshootRowTemplates()
{
    PrefabRegistry::Register(DressRowTemplate, &BuildDressRow);
    PrefabRegistry::Register(PoseRowTemplate, &BuildPoseRow);
}
