/*
 * Builds the widgets a dance screen shares and stores a handle to each in the screen's public
 * fields, which DanceScreen then drives. BuildDanceScreenParts sets the three judgement colours,
 * then builds the texts, the tap area, the guide tip and the top bar under one root. The kind of
 * tap effect is left to the caller's addEffect, whose component is filled in here with the button,
 * the screen and the bursts. The returned pointers refer to objects in the scene, so they are for
 * use while that scene lives.
 */
#include "minigames/dance/DanceScreenBuilder.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/Widget/TemplateUi.h"
#include "minigames/dance/MiniDanceDownButton.h"
#include "minigames/dance/MiniDanceDownButtonEffect.h"
#include "minigames/dance/DanceScreen.h"

#include <array>
#include <string>

namespace {

// The top bar: the score bar with the hearts below it.
constexpr float TopY = 580.f;
constexpr Vector2 BarPosition{0.f, TopY};
constexpr Vector2 BarSize{360.f, 34.f};
constexpr float BarFrame = 6.f;
// 580 - 70 puts the hearts at 510; moving TopY moves the bar and the hearts together.
constexpr float HeartsY = TopY - 70.f;
constexpr float HeartSize = 56.f;
constexpr float HeartSpacing = 66.f;
constexpr int HeartSlots = 3;
constexpr float ButtonSize = 130.f;

// The words of the screen share the band between the top bar and her head: the first-time hint
// before the start, the count-down, the guide's call to tap and the judgement of each tap never
// show together.
constexpr Vector2 TextBandPosition{0.f, 390.f};
constexpr Vector2 TextBandSize{640.f, 140.f};
constexpr int CountDownFontSize = 140;

// The tap area below her feet: the button, the circle closing on it, the flash and the bursts.
constexpr Vector2 TapAreaPosition{0.f, -485.f};
// The ring matches the 130 button at a scale of about 0.46 and the 92 centre at about 0.33, so a
// change of any of these sizes shifts what the player sees at a given judged scale.
constexpr float CircleSize = 280.f;   // at scale one; it closes to well inside the pad
constexpr float CentreSize = 92.f;
constexpr float PadSize = 300.f;
constexpr float FlashSize = 220.f;
constexpr Vector2 GuideTipSize{360.f, 80.f};
constexpr int GuideTipFontSize = 48;

const char* const RingSprite = "UI/PoseLevel/anchor_ring";
const char* const DotSprite = "UI/PoseLevel/anchor_dot";
const char* const HeartSprite = "UI/MiniDance/heart";
const char* const JudgementClip = "animators/minidance/judgement";
const char* const FlashController = "animators/minidance/flash";
// A state without an entry here has no image on the screen: GetSpriteByDanceState then warns and
// returns null.
const std::array<std::pair<EMiniDanceState, const char*>, 3> JudgementSprites{{
    {EMiniDanceState::Perfect, "UI/MiniDance/perfect"},
    {EMiniDanceState::Cool, "UI/MiniDance/cool"},
    {EMiniDanceState::Miss, "UI/MiniDance/miss"},
}};
const char* const PerfectBurst = "Particle/DancePerfect";
const char* const CoolBurst = "Particle/DanceCool";
const char* const MissBurst = "Particle/DanceMiss";

constexpr Color BarBackground{0.16f, 0.1f, 0.22f, 0.75f};
constexpr Color BarFill{1.f, 0.45f, 0.7f, 1.f};
constexpr Color PadColor{0.12f, 0.08f, 0.16f, 0.45f};
constexpr Color ButtonColor{0.62f, 0.42f, 0.86f, 1.f};
constexpr Color CircleColor{1.f, 1.f, 1.f, 0.95f};
// Alpha 0 keeps the flash invisible until something raises it; BuildTapEffect puts an animator on
// it.
constexpr Color FlashColor{1.f, 0.95f, 0.7f, 0.f};
constexpr Color NormalColor{1.f, 1.f, 1.f, 1.f};
constexpr Color SuccessColor{1.f, 0.84f, 0.25f, 1.f};
constexpr Color MissColor{1.f, 0.32f, 0.38f, 1.f};

// Makes an image that ignores taps, so decoration lying over the button cannot catch them. An
// image meant to be tapped has to turn its raycast target on again afterwards.
Image& Sprited(BuildContext& context, Transform& parent, std::string name, const char* sprite, Vector2 position, Vector2 size,
               const Color& color)
{
    Image& image = context.Ui().Image(parent, std::move(name), Resources::Load<Sprite>(sprite), size);
    image.GetRectTransform()->SetAnchoredPosition(position);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// The frame is the bar plus 6 on every side, so 360 by 34 becomes 372 by 46. The fill is a child
// of the frame, so hiding m_progressParent hides both.
void BuildTopBar(BuildContext& context, DanceScreen& screen, Transform& root)
{
    Image& frame = TemplateUi::Box(root, "Progress", BarBackground, BarPosition, BarSize + Vector2(BarFrame * 2.f));
    Image& fill = TemplateUi::Box(frame.GetTransform(), "Fill", BarFill, Vector2(0.f), BarSize);
    // DanceScreen::Update moves only the fill amount, so the image has to be of the filled kind
    // for the score to show as a growing bar.
    fill.SetType(EImageType::Filled);
    fill.SetFillMethod(EFillMethod::Horizontal);
    screen.m_progressParent = Handle<GameObject>(frame.GetGameObject());
    screen.m_progress = Handle<Image>(fill);

    GameObject& hearts = context.CreateUI("Hearts", &root);
    TemplateUi::Place(hearts, Vector2(0.5f), Vector2(0.f, HeartsY), Vector2(HeartSpacing * HeartSlots, HeartSize));
    screen.m_heartParent = Handle<GameObject>(hearts);
    for (int i = 0; i < HeartSlots; ++i) {
        // Centres the row on its parent: with three slots and a spacing of 66, the hearts sit at
        // -66, 0 and 66. They are added from left to right, so SetHeartCount takes them away from
        // the right.
        const float x = HeartSpacing * (static_cast<float>(i) - 0.5f * static_cast<float>(HeartSlots - 1));
        Image& heart = Sprited(context, hearts.GetTransform(), "Heart" + std::to_string(i + 1), HeartSprite, Vector2(x, 0.f),
                               Vector2(HeartSize), TemplateUi::White);
        screen.m_hearts.emplace_back(heart.GetGameObject());
    }
}

// The count-down and the judgement word take the same place and size. The "3" is only a starting
// text, which SetCountTime replaces.
void BuildTexts(BuildContext& context, DanceScreen& screen, Transform& root)
{
    Text& count = TemplateUi::Label(root, "TimeCount", "3", CountDownFontSize, TemplateUi::White, TextBandPosition, TextBandSize);
    screen.m_timeCount = Handle<Text>(count);
    GameObject& judgement = context.CreateUI("ImgText", &root);
    Image& word = judgement.AddComponent<Image>();
    word.SetRaycastTarget(false);
    TemplateUi::Place(judgement, Vector2(0.5f), TextBandPosition, TextBandSize);
    // Pops up and fades away each time it is shown.
    Animation& pop = judgement.AddComponent<Animation>();
    // Without the clip the word still appears on each tap, just without its animation.
    if (auto clip = Resources::Load<AnimationClip>(JudgementClip)) {
        pop.AddClip(std::move(clip));
    }
    // Playing on activation is what lets OnDanceStateTrigger restart the animation by switching
    // the object off and on.
    pop.SetPlayAutomatically(true);
    screen.m_imgText = Handle<Image>(word);
    for (const auto& [state, sprite] : JudgementSprites) {
        screen.m_texts.push_back({state, Resources::Load<Sprite>(sprite)});
    }
}

// The bursts of the tap effect: inactive originals, copied under the effect on each tap.
Handle<ParticleSystem> BurstOriginal(BuildContext& context, Transform& parent, const char* path)
{
    GameObject* original = context.Instantiate(path, &parent);
    // A burst that cannot be loaded leaves its handle empty, and the rest of the effect is still
    // built.
    if (original == nullptr) {
        return {};
    }
    original->SetActive(false);
    return Handle<ParticleSystem>(original->GetComponent<ParticleSystem>());
}

// The caller's addEffect must hold a function, since calling an empty std::function throws, and it
// must return the component it added, because the fields are written through that reference.
MiniDanceDownButtonEffect& BuildTapEffect(BuildContext& context, DanceScreen& screen, Transform& area, RectTransform& button,
                                          MiniDanceDownButton& relay, const AddTapEffect& addEffect)
{
    GameObject& root = context.CreateUI("TapEffect", &area);
    TemplateUi::Place(root, Vector2(0.5f), Vector2(0.f), Vector2(ButtonSize));
    MiniDanceDownButtonEffect& effect = addEffect(root);
    effect.button = Handle<RectTransform>(button);
    effect.miniDanceUI = Handle<DanceScreen>(screen);
    effect.miniDanceDownButton = Handle<MiniDanceDownButton>(relay);
    effect.perfectEffect = BurstOriginal(context, root.GetTransform(), PerfectBurst);
    effect.coolEffect = BurstOriginal(context, root.GetTransform(), CoolBurst);
    effect.missEffect = BurstOriginal(context, root.GetTransform(), MissBurst);
    // The flash hangs under the tap area, not under the effect's object, so switching that object
    // off leaves the flash as it is.
    Image& flash = Sprited(context, area, "Flash", DotSprite, Vector2(0.f), Vector2(FlashSize), FlashColor);
    Animator& bloom = flash.GetGameObject().AddComponent<Animator>();
    bloom.SetController(Resources::Load<AnimatorController>(FlashController));
    effect.flashEffect = Handle<Animator>(bloom);
    return effect;
}

// The pad, button, circle, effect and flash all become children of one area object.
DanceScreenParts BuildTapArea(BuildContext& context, DanceScreen& screen, Transform& root, const AddTapEffect& addEffect)
{
    GameObject& area = context.CreateUI("Bottom", &root);
    TemplateUi::Place(area, Vector2(0.5f), TapAreaPosition, Vector2(PadSize));
    // Listing the area here lets HideBottoms and ShowBottoms switch everything under it at once,
    // along with any buttons the caller adds to the returned tapArea.
    screen.m_bottoms.emplace_back(area);
    Transform& a = area.GetTransform();

    Image& pad = Sprited(context, a, "ShowCta", DotSprite, Vector2(0.f), Vector2(PadSize), PadColor);
    screen.m_showCta = Handle<GameObject>(pad.GetGameObject());

    Image& button = Sprited(context, a, "DownButton", DotSprite, Vector2(0.f), Vector2(ButtonSize), ButtonColor);
    // Sprited turned this off. The button is the one image in the tap area that takes taps, so the
    // ring of 280 around it does not block them.
    button.SetRaycastTarget(true);
    auto& relay = button.GetGameObject().AddComponent<MiniDanceDownButton>();
    screen.m_downButton = Handle<MiniDanceDownButton>(relay);
    // A child of the button, so it disappears with it when HideCircle hides the button.
    Image& centre = Sprited(context, button.GetTransform(), "Center", DotSprite, Vector2(0.f), Vector2(CentreSize), NormalColor);
    screen.m_imgCenter = Handle<Image>(centre);

    Image& circle = Sprited(context, a, "Circle", RingSprite, Vector2(0.f), Vector2(CircleSize), CircleColor);
    screen.m_circle = Handle<Image>(circle);
    MiniDanceDownButtonEffect& effect = BuildTapEffect(context, screen, a, *button.GetRectTransform(), relay, addEffect);
    return {&a, &effect};
}

// The label is a child of the box, so DanceScreen shows and hides both through the single m_tips
// handle.
void BuildGuideTip(DanceScreen& screen, Transform& root)
{
    Image& tip = TemplateUi::Box(root, "Tips", TemplateUi::Toast, TextBandPosition, GuideTipSize);
    TemplateUi::Label(tip.GetTransform(), "Text", "TAP NOW!", GuideTipFontSize, TemplateUi::Gold, Vector2(0.f), GuideTipSize);
    screen.m_tips = Handle<GameObject>(tip.GetGameObject());
}
}  // namespace

DanceScreenParts BuildDanceScreenParts(BuildContext& context, DanceScreen& screen, Transform& root, const AddTapEffect& addEffect)
{
    // OnCircleStep and SetImgColor read these when they colour the centre. The normal colour
    // equals the one the centre is built with, so the first ShowCircle causes no visible jump.
    screen.m_normalColor = ColorData{0, NormalColor};
    screen.m_successColor = ColorData{1, SuccessColor};
    screen.m_missColor = ColorData{2, MissColor};
    BuildTexts(context, screen, root);
    const DanceScreenParts parts = BuildTapArea(context, screen, root, addEffect);
    BuildGuideTip(screen, root);
    BuildTopBar(context, screen, root);
    return parts;
}
