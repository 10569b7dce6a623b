/*
 * Builds the photoshoot's interface objects in code: a ballet's poster, the panel that holds it
 * with its buttons, and the reward popup. The constants fix the layout, with positions measured
 * from the middle of the parent, so negative y lies lower. The two panel builders add the
 * component, make the widgets and store handles to them in the component's fields, then hand the
 * panel back inactive; callers wire the actions later through each component's Init. The poster
 * builder works from a PosterLook and gives its children the names by which PhotoshootPosterUI
 * finds them again.
 */
#include "minigames/photoshoot/PhotoshootPanelsTemplate.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/Widget/TemplateUi.h"
#include "meta/GameRvButton.h"
#include "meta/PosterLooks.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"
#include "minigames/photoshoot/PhotoshootPosterUI.h"
#include "minigames/photoshoot/PhotoshootRewardUI.h"

namespace {

// The number that goes with MiniGame_Photoshoot::PhotoLayer; RegisterPhotoshootPosterContent ties
// the two together.
constexpr int PhotoshootLayer = 12;

// Poster: a portrait board with the square photo in the upper part and the title below it, on a
// backdrop over the whole design screen (the studio stays out of sight behind it).
constexpr Vector2 PosterSize{600.f, 880.f};
// Taken from the same design size that PhotoshootPosterUI::Resize divides by, so a scale of 1
// covers exactly one design screen.
constexpr Vector2 BackdropSize{PhotoshootPosterUI::DesignWidth, PhotoshootPosterUI::DesignHeight};
constexpr float PosterBorder = 20.f;
// The photo reaches from y -160 to 380, which leaves the lower part of the 880 high poster to the
// texts.
constexpr float PhotoY = 110.f;
constexpr Vector2 PhotoSize{540.f, 540.f};
// The frame adds 8 on each side, 556 in all, and so still fits on the board, which is 600 - 2 * 20
// = 560 wide.
constexpr float PhotoFrame = 8.f;
constexpr float TitleY = -270.f;
constexpr int TitleFontSize = 60;
// The tagline box spans -365 to -315 and the title box -315 to -225, so they touch without
// overlapping; moving or enlarging one means moving the other.
constexpr float TaglineY = -340.f;
constexpr int TaglineFontSize = 28;
constexpr float TextMargin = 30.f;  // each side of the poster's and the popup's texts
constexpr Vector2 TitleSize{PosterSize.x - 2.f * TextMargin, 90.f};
constexpr Vector2 TaglineSize{PosterSize.x - 2.f * TextMargin, 50.f};
// The ballet's colour mixed with white: the backdrop, and the board the photo sits on.
constexpr float BackdropLight = 0.5f;
// The share of white: a colour channel of 0.5 becomes 0.5 * 0.8 + 0.2 = 0.6 on the board.
constexpr float BoardLight = 0.2f;

// Poster panel: the poster in the middle of the screen, the choice under it.
constexpr float PosterY = 0.f;
constexpr Vector2 ChoiceSize{240.f, 96.f};
// Follows the poster's lower edge: -440 + 0 - 90 = -530, which puts the 96 high buttons 42 below
// the poster.
constexpr float ChoiceY = -PosterSize.y * 0.5f + PosterY - 90.f;
// Half the distance between the two button centres; at a width of 240 this leaves a gap of 60
// between them.
constexpr float ChoiceX = 150.f;
constexpr Vector2 AlbumButtonSize{150.f, 70.f};

// Reward popup.
constexpr Vector2 RewardWindowSize{620.f, 920.f};
constexpr Vector2 PictureSize{420.f, 420.f};
constexpr float PictureY = 110.f;
// The popup's rows run downwards without overlap: picture to -100, offer -125 to -195, video -220
// to -320, refusal -345 to -415, inside a window that ends at -460.
constexpr float OfferY = -160.f;
constexpr int OfferFontSize = 42;
constexpr Vector2 OfferSize{RewardWindowSize.x - 2.f * TextMargin, 70.f};
constexpr Vector2 VideoSize{340.f, 100.f};
constexpr float VideoY = -270.f;
constexpr float ThanksY = -380.f;
constexpr Vector2 ThanksSize{260.f, 70.f};

}  // namespace

GameObject& BuildPhotoshootPoster(BuildContext& context, const PosterLook& look)
{
    GameObject& poster = context.CreateUI(std::string("Poster_") + look.resName);
    poster.GetRectTransform()->SetSizeDelta(PosterSize);
    Transform& p = poster.GetTransform();
    // The boxes are made from the back to the front, each smaller than the one before it, so that
    // every layer leaves a rim of the last one visible.
    TemplateUi::Box(p, PhotoshootPosterUI::BgName, look.color * (1.f - BackdropLight) + TemplateUi::White * BackdropLight, Vector2(0.f), BackdropSize);
    TemplateUi::Box(p, "Border", look.color, Vector2(0.f), PosterSize);
    TemplateUi::Box(p, "Board", look.color * (1.f - BoardLight) + TemplateUi::White * BoardLight, Vector2(0.f), PosterSize - Vector2(2.f * PosterBorder));
    TemplateUi::Box(p, "PhotoFrame", look.accent, Vector2(0.f, PhotoY), PhotoSize + Vector2(2.f * PhotoFrame));
    // Starts as a plain white square; CreatPoster puts the photo's sprite on this Image.
    TemplateUi::Box(p, PhotoshootPosterUI::ScreenshootName, TemplateUi::White, Vector2(0.f, PhotoY), PhotoSize);
    // Both texts hang under one parent, so PhotoshootPosterUI hides or shows them together by
    // switching this single object.
    GameObject& title = GameObject::CreateUI(PhotoshootPosterUI::TitleName, &p);
    TemplateUi::Place(title, Vector2(0.5f), Vector2(0.f), PosterSize);
    TemplateUi::Label(title.GetTransform(), "Name", look.title, TitleFontSize, look.accent, Vector2(0.f, TitleY), TitleSize);
    TemplateUi::Label(title.GetTransform(), "Tagline", "STARRING OUR PRIMA BALLERINA", TaglineFontSize, TemplateUi::White,
                      Vector2(0.f, TaglineY), TaglineSize);
    return poster;
}

PhotoshootPosterUI& BuildPhotoshootPosterUI(BuildContext& context, Transform& parent)
{
    GameObject& panel = context.CreateUI("PhotoshootPosterUI", &parent);
    UiFactory::Stretch(*panel.GetRectTransform());
    auto& poster = panel.AddComponent<PhotoshootPosterUI>();
    // An empty holder of the poster's size; CreatPoster and OnKeep instantiate the poster and the
    // fireworks under it.
    GameObject& holder = context.CreateUI("PhotoParent", &panel.GetTransform());
    TemplateUi::Place(holder, Vector2(0.5f), Vector2(0.f, PosterY), PosterSize);
    poster.m_PhotoParent = Handle<Transform>(holder.GetTransform());
    Transform& t = panel.GetTransform();
    Button& keep = TemplateUi::ColouredButton(t, "NextBtn", "KEEP", TemplateUi::Green, Vector2(ChoiceX, ChoiceY), ChoiceSize);
    Button& retake = TemplateUi::ColouredButton(t, "LastBtn", "RETAKE", TemplateUi::Pink, Vector2(-ChoiceX, ChoiceY), ChoiceSize);
    // The album opens from the main menu; this shortcut has nothing to do during the shoot.
    Button& album = TemplateUi::ColouredButton(t, "AlbumBtn", "ALBUM", TemplateUi::Purple,
                                               Vector2(PosterSize.x * 0.5f - AlbumButtonSize.x * 0.5f, ChoiceY), AlbumButtonSize);
    // SetUseUI switches just the keep and retake buttons, so showing the choice doesn't bring this
    // one back.
    album.GetGameObject().SetActive(false);
    poster.m_NextBtn = Handle<Button>(keep);
    poster.m_LastBtn = Handle<Button>(retake);
    poster.m_AlbumBtn = Handle<Button>(album);
    // Needs the button handles set above, since it hides the buttons through them.
    poster.SetUseUI(false);
    panel.SetActive(false);
    return poster;
}

PhotoshootRewardUI& BuildPhotoshootRewardUI(BuildContext& context, Transform& parent)
{
    GameObject& popup = context.CreateUI("PhotoshootRewardUI", &parent);
    UiFactory::Stretch(*popup.GetRectTransform());
    auto& reward = popup.AddComponent<PhotoshootRewardUI>();
    Transform& window = TemplateUi::PopupWindow(popup.GetTransform(), RewardWindowSize, 0.f, "NEW LOOK!");
    Image& picture = TemplateUi::Box(window, "UnlockContent", TemplateUi::White, Vector2(0.f, PictureY), PictureSize);
    reward.m_unlockContent = Handle<Image>(picture);
    // Left empty here; ShowPosterTypeText fills in the ballet's offer.
    Text& offer = TemplateUi::Label(window, "CtaText", "", OfferFontSize, TemplateUi::Pink, Vector2(0.f, OfferY), OfferSize);
    reward.m_CtaText = Handle<Text>(offer);
    GameRvButton& video = BuildGameRvButton(context, window, "RvButton", "UNLOCK", "", Vector2(0.f, VideoY), VideoSize);
    video.m_autoInitRvEvent = false;  // the popup binds it to its ballet's placement
    reward.m_Rv = Handle<GameRvButton>(video);
    reward.m_thanks = Handle<Button>(
        TemplateUi::ColouredButton(window, "Thanks", "NO, THANKS", TemplateUi::Grey, Vector2(0.f, ThanksY), ThanksSize));
    // Hidden last, once the window and its widgets are in place.
    popup.SetActive(false);
    return reward;
}

void RegisterPhotoshootPosterContent()
{
    Layers::SetName(PhotoshootLayer, MiniGame_Photoshoot::PhotoLayer);
    PosterLooks::RegisterEach(PosterLooks::PosterPrefix, &BuildPhotoshootPoster);
}
