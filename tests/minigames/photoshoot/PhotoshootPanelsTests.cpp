/*
 * Checks the poster panel and the reward panel by calling their methods and invoking their buttons
 * directly, with no game flow around them. Each test builds its own PanelsWorld, which puts both
 * panels on one canvas, then compares texts, sprites, active flags and callback counts. Several
 * tests carry state from one step or loop pass to the next, so the order of cases and taps
 * matters. Two of them call Init twice to show that a repeated setup does not double the
 * callbacks.
 */
#include "TestWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/GameRvButton.h"
#include "minigames/photoshoot/PhotoshootPanelsTemplate.h"
#include "minigames/photoshoot/PhotoshootPosterUI.h"
#include "minigames/photoshoot/PhotoshootRewardUI.h"
#include "services/effects/FireworkEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The two panels on a plain canvas over the game's templates.
struct PanelsWorld {
    // Members initialise in declaration order, so the world must stay above the canvas, which is
    // created in it. The panel pointers are filled last, in the constructor body.
    TestWorld world{GameWorldOptions()};
    Canvas& canvas = UiFactory().Canvas("PhotoshootCanvas");
    PhotoshootPosterUI* poster = nullptr;
    PhotoshootRewardUI* reward = nullptr;

    PanelsWorld()
    {
        BuildContext context;
        poster = &BuildPhotoshootPosterUI(context, canvas.GetTransform());
        reward = &BuildPhotoshootRewardUI(context, canvas.GetTransform());
    }
};

// Each call makes a new sprite, so comparing pointers is enough to tell one photo from another.
std::shared_ptr<Sprite> Photo() { return Sprite::Create(std::make_shared<Texture2D>(8, 8)); }

// The result of Find is dereferenced at once, so the name must exist below the poster.
GameObject& Child(GameObject& poster, const std::string& name) { return poster.GetTransform().Find(name)->GetGameObject(); }

// Returns null when the image holds no sprite, which is how a hidden poster shows that it has
// released its photo.
std::shared_ptr<Sprite> PictureOf(GameObject& poster) { return Child(poster, PhotoshootPosterUI::ScreenshootName).GetComponent<Image>()->GetSprite(); }

}  // namespace

TEST(PhotoshootPosterUI, EachBalletGetsItsOwnPosterAroundThePhotoWithTheTitleHidden)
{
    struct Case {
        PosterType type;
        const char* poster;  // "" for none
    };
    PanelsWorld panels;
    // The two cases without a poster come last, so that the Cinderella poster is there for them to
    // leave in place. On the first pass there is no earlier poster, and the checks on it are
    // skipped.
    for (const Case& c : {Case{PosterType::Giselle, "Poster_Giselle"}, Case{PosterType::SwanLake, "Poster_SwanLake"},
                          Case{PosterType::Romeo_Juliette, "Poster_RomeoJuliette"}, Case{PosterType::Nutcracker, "Poster_Nutcracker"},
                          Case{PosterType::Cinderella, "Poster_Cinderella"}, Case{PosterType::None, ""},
                          Case{static_cast<PosterType>(9), ""}}) {
        PhotoshootPosterUI& poster = *panels.poster;
        // Taken before CreatPoster, which points m_PosterObj at the new poster.
        const Handle<GameObject> before = poster.m_PosterObj;
        const std::shared_ptr<Sprite> photo = Photo();
        poster.CreatPoster(photo, c.type);
        if (*c.poster == '\0') {
            EXPECT_EQ(poster.m_PosterObj, before) << static_cast<int>(c.type) << ": no poster, the one before stays";
            continue;
        }
        ASSERT_TRUE(poster.m_PosterObj) << c.poster;
        GameObject& made = *poster.m_PosterObj;
        // rfind with position 0 can match only at the start, so this is a prefix test and the
        // object's name may carry a suffix.
        EXPECT_EQ(made.GetName().rfind(c.poster, 0), 0u) << made.GetName();
        EXPECT_EQ(made.GetTransform().GetParent(), poster.m_PhotoParent.Get());
        EXPECT_EQ(PictureOf(made), photo) << c.poster;
        EXPECT_FALSE(Child(made, PhotoshootPosterUI::TitleName).IsActiveSelf()) << c.poster;
        if (before) {
            EXPECT_FALSE(before->IsActiveSelf()) << c.poster << ": the poster before is hidden";
            EXPECT_EQ(PictureOf(*before), nullptr) << c.poster << ": and lets go of its photo";
        }
    }
}

TEST(PhotoshootPosterUI, KeepPlaysTheFireworksOnceRevealsTheTitleAndGoesOnOnce)
{
    PanelsWorld panels;
    PhotoshootPosterUI& poster = *panels.poster;
    poster.GetGameObject().SetActive(true);
    int kept = 0;
    int retaken = 0;
    // Set up twice, as a retake sets it up again: each tap still acts once.
    for (int i = 0; i < 2; ++i) {
        poster.Init([&kept] { ++kept; }, [&retaken] { ++retaken; }, {}, panels.canvas.GetGameObject().GetRectTransform());
    }
    poster.CreatPoster(Photo(), PosterType::SwanLake);
    poster.SetUseUI(true);
    EXPECT_TRUE(poster.m_NextBtn->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(poster.m_LastBtn->GetGameObject().IsActiveSelf());

    // The retake button goes first because keeping the photo hides both buttons.
    poster.m_LastBtn->OnClick().Invoke();
    EXPECT_EQ(retaken, 1);
    poster.m_AlbumBtn->OnClick().Invoke();  // nothing to do
    poster.m_NextBtn->OnClick().Invoke();
    EXPECT_EQ(kept, 1);
    // With Init run twice, a second listener left on the button would show here as two effects,
    // and above as a kept count of 2.
    EXPECT_EQ(poster.m_PhotoParent->GetGameObject().GetComponentsInChildren<FireworkEffect>().size(), 1u);
    EXPECT_TRUE(Child(*poster.m_PosterObj, PhotoshootPosterUI::TitleName).IsActiveSelf());
    EXPECT_FALSE(poster.m_NextBtn->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(poster.m_LastBtn->GetGameObject().IsActiveSelf());
}

TEST(PhotoshootPosterUI, ResizeGrowsTheBackdropToCoverALargerCanvas)
{
    struct Case {
        Vector2 canvas;
        float scale;
    };
    PanelsWorld panels;
    PhotoshootPosterUI& poster = *panels.poster;
    GameObject& sized = GameObject::CreateUI("Canvas", &panels.canvas.GetTransform());
    // The panel measures this child instead of the root canvas, so the test can set the size
    // itself.
    poster.m_Canvas = Handle<RectTransform>(sized.GetRectTransform());
    // The expected scale is the larger of width / 720 and height / 1366, so both sides stay
    // covered. For 1080 x 2732 the ratios are 1.5 and 2, giving 2; for 2160 x 2732 they are 3 and
    // 2, giving 3.
    for (const Case& c : {Case{{720.f, 1366.f}, 1.f}, Case{{1080.f, 2732.f}, 2.f}, Case{{1440.f, 1366.f}, 2.f}, Case{{2160.f, 2732.f}, 3.f}}) {
        poster.CreatPoster(Photo(), PosterType::Giselle);
        sized.GetRectTransform()->SetSizeDelta(c.canvas);
        panels.world.Step();
        poster.Resize();
        EXPECT_FLOAT_EQ(Child(*poster.m_PosterObj, PhotoshootPosterUI::BgName).GetTransform().GetLocalScale().x, c.scale)
            << c.canvas.x << " x " << c.canvas.y;
    }
}

TEST(PhotoshootRewardUI, TheOfferAndItsPlacementFollowTheBallet)
{
    struct Case {
        PosterType type;
        std::string text, placement;
    };
    PanelsWorld panels;
    PhotoshootRewardUI& reward = *panels.reward;
    for (const Case& c : {Case{PosterType::Giselle, "GISELLE TUTU", "GiselleUnlock"}, Case{PosterType::SwanLake, "SWAN LAKE TUTU", "SwanLakeUnlock"},
                          Case{PosterType::Romeo_Juliette, "R & J TUTU", "RomeoUnlock"}, Case{PosterType::Nutcracker, "R & J TUTU", "RomeoUnlock"},
                          Case{PosterType::Cinderella, "R & J TUTU", "RomeoUnlock"}}) {
        // The placement passed in is expected to have no effect: the ballet alone decides
        // Rvlocation and the button's location.
        reward.Init("IgnoredPlacement", c.type, {}, {}, {});
        EXPECT_EQ(reward.m_CtaText->GetText(), c.text) << static_cast<int>(c.type);
        EXPECT_EQ(reward.Rvlocation, c.placement);
        EXPECT_EQ(reward.m_Rv->m_location, c.placement) << "the video button plays for the ballet's placement";
    }
    // This depends on the loop ending with Cinderella, which left the R & J text and RomeoUnlock
    // in place.
    reward.Init("IgnoredPlacement", PosterType::None, {}, {}, {});
    EXPECT_EQ(reward.m_CtaText->GetText(), "R & J TUTU") << "None leaves the offer as it was";
    EXPECT_EQ(reward.Rvlocation, "RomeoUnlock");
}

TEST(PhotoshootRewardUI, SetUpTwiceEachResultAndTheRefusalActOnce)
{
    PanelsWorld panels;
    PhotoshootRewardUI& reward = *panels.reward;
    reward.GetGameObject().SetActive(true);
    int earned = 0;
    int failed = 0;
    int refused = 0;
    for (int i = 0; i < 2; ++i) {
        reward.Init({}, PosterType::Giselle, [&earned] { ++earned; }, [&failed] { ++failed; }, [&refused] { ++refused; });
    }
    // The failed result is sent first, while earned is still 0, to show that it grants nothing.
    // Each count would reach 2 if the second Init added its callbacks to the first ones.
    reward.m_Rv->OnRewardAdEnd(false);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(earned, 0);
    reward.m_Rv->OnRewardAdEnd(true);
    EXPECT_EQ(earned, 1);
    reward.m_thanks->OnClick().Invoke();
    EXPECT_EQ(refused, 1);

    const std::shared_ptr<Sprite> picture = Photo();
    reward.RefreshUI(picture);
    EXPECT_EQ(reward.m_unlockContent->GetSprite(), picture);
}
