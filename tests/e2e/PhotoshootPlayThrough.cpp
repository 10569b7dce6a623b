#include "engine/core/File.h"
#include "engine/core/Paths.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/AlbumBarGroup.h"
#include "meta/AlbumBarItem.h"
#include "meta/AlbumManager.h"
#include "meta/AlbumUI.h"
#include "meta/GameRvButton.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"
#include "minigames/photoshoot/MiniPhotoshootUI.h"
#include "minigames/photoshoot/PhotoshootDecorateItem.h"
#include "minigames/photoshoot/PhotoshootDecorateUI.h"
#include "minigames/photoshoot/PhotoshootPoseUI.h"
#include "minigames/photoshoot/PhotoshootPosterUI.h"
#include "minigames/photoshoot/PhotoshootRewardUI.h"
#include "services/config/Items.h"
#include "services/effects/FireworkEffect.h"
#include "services/helpers/TextureAssetUtils.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/LevelEndAnswers.h"
#include "support/game/PhotoshootWorld.h"
#include "support/game/Screenshot.h"
#include "support/ui/ShownOnScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Step = MiniGame_Photoshoot::Step;
constexpr int PhotoshootLevel = PhotoshootWorld::Level;

MiniGame_Photoshoot& Game() { return PhotoshootWorld::Game(); }
MiniPhotoshootUI& Screen() { return PhotoshootWorld::Screen(); }
PhotoshootPosterUI& Poster() { return *Screen().mPoster; }
PhotoshootRewardUI& Reward() { return *Screen().mReward; }

bool Shown(const GameObject& object) { return object.IsActiveInHierarchy(); }

std::shared_ptr<Texture2D> PictureOf(const GameObject& poster)
{
    const Transform* photo = poster.GetTransform().Find(PhotoshootPosterUI::ScreenshootName);
    const Image* image = photo != nullptr ? photo->GetGameObject().GetComponent<Image>() : nullptr;
    return image != nullptr && image->GetSprite() ? image->GetSprite()->GetTexture() : nullptr;
}

// The fade the next level is set to come in with when "NextFunnel" is dispatched: the level end's
// interstitial point asks for a quick one, an earned reward leaves it as it was.
class NextFunnelFade {
public:
    NextFunnelFade()
    {
        GlobalEvent::SetDispatchObserver([this](const std::string& key, const EventArgs& /*args*/) {
            if (key == "NextFunnel" && !m_fade) {
                m_fade = GameManager::Instance()->FadeInTime();
            }
        });
    }
    ~NextFunnelFade() { GlobalEvent::SetDispatchObserver(nullptr); }
    NextFunnelFade(const NextFunnelFade&) = delete;
    NextFunnelFade& operator=(const NextFunnelFade&) = delete;

    [[nodiscard]] std::optional<float> Fade() const { return m_fade; }

private:
    std::optional<float> m_fade;
};

// The photoshoot level played through its screen with taps where a player taps, on the shared
// photoshoot world with real rendering (the photos are real).
class PhotoshootPlay {
public:
    TestWorld& World() { return m_shoot.World(); }
    [[nodiscard]] static bool CanRender() { return RenderDevice::Current() != nullptr; }
    bool StartLevel() { return m_shoot.StepUntilReady(); }

    void TapOn(const GameObject& object) { LevelEndAnswers::TapOnScreen(World(), object); }
    void TapOn(const Handle<Button>& button) { m_shoot.Tap(button.Get()); }

    // Tries on the first item of the step's list that is owned (or not), then goes on.
    bool DressAndGoOn(bool owned, Step next)
    {
        for (int i = 0; PhotoshootDecorateItem* cell = PhotoshootWorld::DressCell(i); ++i) {
            const Items_Data* item = cell->DressInfo()->m_ItemData;
            if (item != nullptr && PlayerDataMgr::Instance()->IsUnlocked(item->id) == owned) {
                m_shoot.TapDressCell(i);
                break;
            }
        }
        World().StepSeconds(1.f);
        return m_shoot.Next(next);
    }

    // Every dress step with owned items, or an item not owned in the outfit step.
    bool Dress(bool tryANewOutfit)
    {
        return DressAndGoOn(true, Step::SelectOutfit) && DressAndGoOn(!tryANewOutfit, Step::SelectOutHair) &&
               DressAndGoOn(true, Step::SelectPose);
    }

    // A pose, then the shot; steps until the poster shows its keep and retake buttons.
    bool Shoot()
    {
        World().StepSeconds(1.f);
        if (!m_shoot.TapPoseCell(0)) {
            return false;
        }
        World().StepSeconds(1.5f);
        TapOn(Screen().mPose->m_NextBtn);
        return World().StepUntil([] { return Game().GameStep() == Step::UsePhoto && Shown(Poster().m_NextBtn); }, 600);
    }

    // The whole level up to the kept photo, without a retake.
    bool PlayToKeep(bool tryANewOutfit)
    {
        if (!Dress(tryANewOutfit) || !Shoot()) {
            return false;
        }
        TapOn(Poster().m_NextBtn);
        return Game().GameStep() == Step::TakePoster;
    }

    // The posters made under the poster panel so far, oldest first.
    static std::vector<GameObject*> Posters()
    {
        std::vector<GameObject*> posters;
        Transform& parent = *Poster().m_PhotoParent;
        for (int i = 0; i < parent.GetChildCount(); ++i) {
            GameObject& child = parent.GetChild(i)->GetGameObject();
            if (child.GetName().rfind("Poster_", 0) == 0) {
                posters.push_back(&child);
            }
        }
        return posters;
    }

    // Steps until the funnel has left the photoshoot for the next level's scene.
    bool StepUntilNextLevel()
    {
        return World().StepUntil([] { return LevelManager::Instance()->CurLevel() == PhotoshootLevel + 1; }, 900);
    }

private:
    PhotoshootWorld m_shoot{true};
};

}  // namespace

TEST(PhotoshootPlayThrough, DressPoseShootRetakeKeepTheRewardAndTheAlbumListsThePhotoAfterARelaunch)
{
    PhotoshootPlay play;
    if (!play.CanRender()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(play.StartLevel());
    ASSERT_TRUE(play.Dress(true));
    ASSERT_TRUE(Game().HasNewUnlockOnCharacter()) << "she wears an outfit the player does not own";
    const auto outfit = Game().CharacterDress().at(EItemType::Cloth);
    ASSERT_NE(outfit, nullptr);

    // The first shot, then a retake: the first poster stays hidden, its photo gone with the retake.
    ASSERT_TRUE(play.Shoot());
    ASSERT_EQ(PhotoshootPlay::Posters().size(), 1u);
    const std::shared_ptr<Texture2D> firstPhoto = PictureOf(*PhotoshootPlay::Posters()[0]);
    ASSERT_NE(firstPhoto, nullptr);
    EXPECT_FALSE(Shown(Poster().m_AlbumBtn)) << "the album button has nothing to do here";
    play.TapOn(Poster().m_LastBtn);
    ASSERT_TRUE(play.World().StepUntil([] { return Game().GameStep() == Step::SelectPose; }, 60));
    play.World().StepSeconds(1.f);
    ASSERT_TRUE(play.Shoot());
    const std::vector<GameObject*> posters = PhotoshootPlay::Posters();
    ASSERT_EQ(posters.size(), 2u);
    EXPECT_FALSE(posters[0]->IsActiveSelf());
    EXPECT_EQ(PictureOf(*posters[0]), nullptr) << "no sprite is left over the destroyed first photo";
    EXPECT_TRUE(firstPhoto->IsDestroyed());
    const std::shared_ptr<Texture2D> kept = PictureOf(*posters[1]);
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->GetWidth(), 512);
    ASSERT_EQ(kept->GetHeight(), 512);
    EXPECT_FALSE(posters[1]->GetTransform().Find("Title")->GetGameObject().IsActiveSelf()) << "the title waits for the keep";
    const std::vector<Color32> keptPixels = kept->GetPixels32();
    play.World().StepSeconds(1.f);  // the camera flash fades
    const Screenshot choice = SaveScreenshot(play.World(), "photoshoot_poster_choice");
    EXPECT_GT(ShareDrawnBy(play.World(), posters[1]->GetTransform().Find(PhotoshootPosterUI::ScreenshootName)->GetGameObject()), 0.5f)
        << "the photo shows in its poster: " << choice.file;

    // Keep: the fireworks once, the title, no more choice; the bare photo goes to the album.
    play.TapOn(Poster().m_NextBtn);
    EXPECT_EQ(Poster().m_PhotoParent->GetGameObject().GetComponentsInChildren<FireworkEffect>().size(), 1u);
    EXPECT_TRUE(posters[1]->GetTransform().Find("Title")->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(Shown(Poster().m_NextBtn));
    EXPECT_FALSE(Shown(Poster().m_LastBtn));
    ASSERT_EQ(AlbumManager::GetInstance()->RecordAlubmData().size(), 1u) << "one record for the kept photo only";
    const AlbumSaveData record = AlbumManager::GetInstance()->RecordAlubmData()[0];
    EXPECT_EQ(record.m_TextureName, "1");
    EXPECT_EQ(record.m_PosterType, PosterType::Giselle);
    EXPECT_TRUE(AlbumManager::GetInstance()->UnlockNewPhoto());
    play.World().StepSeconds(1.f);
    SaveScreenshot(play.World(), "photoshoot_poster_kept");

    // Four seconds after the keep the reward popup offers the tried outfit for a video.
    ASSERT_TRUE(play.World().StepUntil([] { return Shown(Reward().GetGameObject()); }, 400));
    EXPECT_FALSE(Shown(Poster().GetGameObject()));
    EXPECT_EQ(Reward().m_CtaText->GetText(), "GISELLE TUTU");
    EXPECT_EQ(Reward().Rvlocation, "GiselleUnlock");
    const std::shared_ptr<Sprite> rewardPicture = Reward().m_unlockContent->GetSprite();
    ASSERT_NE(rewardPicture, nullptr);
    EXPECT_NE(rewardPicture->GetTexture(), kept) << "the dancer as she stood when the pose step began";
    SaveScreenshot(play.World(), "photoshoot_reward_offer");
    const float fadeBefore = GameManager::Instance()->FadeInTime();
    const NextFunnelFade fade;
    ASSERT_TRUE(play.World().StepUntil([] { return Reward().m_Rv->Request() != nullptr; }, 120));
    play.World().StepSeconds(1.5f);  // the video readiness poll
    play.TapOn(Reward().m_Rv->GetGameObject());
    ASSERT_TRUE(play.StepUntilNextLevel()) << "\"NextFunnel\"";
    EXPECT_TRUE(PlayerDataMgr::Instance()->IsUnlocked(outfit->id)) << "the video unlocks what she tried on";
    EXPECT_EQ(fade.Fade(), std::optional<float>(fadeBefore)) << "an earned reward skips the level end's interstitial point";

    // The photo on disk is the dancer's 512 x 512 picture, pixel for pixel.
    const auto png = File::ReadAllBytes(Paths::PersistentData() / "Album" / "1.png");
    ASSERT_TRUE(png);
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(*png));
    ASSERT_EQ(decoded.GetWidth(), 512);
    EXPECT_EQ(decoded.GetPixels32(), keptPixels);
    const Color corner = decoded.GetPixel(4, 4);
    int dancerPixels = 0;
    for (int y = 128; y < 384; y += 4) {
        const Color c = decoded.GetPixel(256, y);
        dancerPixels += std::abs(c.r - corner.r) + std::abs(c.g - corner.g) + std::abs(c.b - corner.b) > 0.15f ? 1 : 0;
    }
    EXPECT_GT(dancerPixels, 16) << "the middle of the photo is the dancer, not the backdrop";

    // After a relaunch the album lists the photo in the Giselle frame.
    play.World().Step();
    play.World().Relaunch();
    ASSERT_TRUE(play.World().StepUntil([] { return GameMainUIManager::Instance() != nullptr && GameMainUIManager::Instance()->GameBeginUI() != nullptr; }, 600));
    ASSERT_EQ(AlbumManager::GetInstance()->RecordAlubmData().size(), 1u);
    GameMainUIManager::Instance()->GameBeginUI()->OnAlbumButton();
    AlbumUI& album = *GameMainUIManager::Instance()->AlbumUI();
    AlbumBarItem* first = nullptr;
    ASSERT_TRUE(play.World().StepUntil(
        [&] {
            for (AlbumBarGroup* row : album.GetGameObject().GetComponentsInChildren<AlbumBarGroup>()) {
                AlbumBarItem& slot = *row->m_images[0];
                if (slot.Data() && slot.Data()->m_Data.m_TextureName == "1" && slot.PhotoImage() && slot.PhotoImage()->GetSprite()) {
                    first = &slot;
                }
            }
            return first != nullptr;
        },
        60));
    EXPECT_EQ(first->m_Instantiate->GetName().rfind("Album_Giselle", 0), 0u);
    EXPECT_EQ(first->PhotoImage()->GetSprite()->GetTexture()->GetPixels32(), keptPixels);
}

// Without a new item there is no offer; refusing it leaves the item locked; a photo the disk
// refuses is lost, never the level. Each way the level ends through its interstitial point, which
// asks the next level for a quick fade.
TEST(PhotoshootPlayThrough, NoOfferForOwnedItemsARefusedOfferKeepsTheItemLockedAndAnUnwritablePhotoIsSkipped)
{
    struct Case {
        bool tryANewOutfit;
        bool albumWritable;
        const char* name;
    };
    for (const Case& c : {Case{false, true, "owned items only"}, Case{true, true, "the offer refused"},
                          Case{false, false, "the album folder cannot be made"}}) {
        PhotoshootPlay play;
        if (!play.CanRender()) {
            GTEST_SKIP() << "no OpenGL context";
        }
        if (!c.albumWritable) {
            ASSERT_TRUE(File::WriteAllText(Paths::PersistentData() / TextureAssetUtils::Album, "a file in the way"));
        }
        ASSERT_TRUE(play.StartLevel()) << c.name;
        ASSERT_TRUE(play.PlayToKeep(c.tryANewOutfit)) << c.name;
        EXPECT_EQ(Game().HasNewUnlockOnCharacter(), c.tryANewOutfit) << c.name;
        const auto worn = Game().CharacterDress().find(EItemType::Cloth);
        const Items_Data* outfit = worn != Game().CharacterDress().end() ? worn->second : nullptr;
        ASSERT_TRUE(outfit != nullptr || !c.tryANewOutfit) << c.name;
        EXPECT_EQ(Reward().m_unlockContent->GetSprite() != nullptr, c.tryANewOutfit) << c.name << ": the reward photo is taken for an offer only";
        const NextFunnelFade fade;
        if (c.tryANewOutfit) {
            ASSERT_TRUE(play.World().StepUntil([] { return Shown(Reward().GetGameObject()); }, 400)) << c.name;
            play.World().StepSeconds(1.f);
            EXPECT_TRUE(Shown(Reward().GetGameObject())) << c.name << ": the offer waits for the player";
            play.TapOn(Reward().m_thanks);
        } else {
            play.World().StepSeconds(MiniGame_Photoshoot::RewardDelay - 0.2f);
            EXPECT_EQ(LevelManager::Instance()->CurLevel(), PhotoshootLevel) << c.name << ": still on the poster";
        }
        ASSERT_TRUE(play.StepUntilNextLevel()) << c.name;
        if (c.tryANewOutfit) {
            EXPECT_FALSE(PlayerDataMgr::Instance()->IsUnlocked(outfit->id)) << "the refused outfit stays locked";
        }
        EXPECT_EQ(fade.Fade(), std::optional<float>(0.01f)) << c.name;
        EXPECT_EQ(AlbumManager::GetInstance()->RecordAlubmData().size(), c.albumWritable ? 1u : 0u) << c.name;
        EXPECT_EQ(play.World().Log().Contains(ELogLevel::Error, "AlbumManager->SavePhoto"), !c.albumWritable) << c.name;
    }
}
