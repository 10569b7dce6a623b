#include "support/game/PhotoshootWorld.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Quat.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "dancer/MainCameraFlag.h"
#include "meta/CurrencyUI.h"
#include "meta/StorylineUI.h"
#include "flow/GameMainUIManager.h"
#include "minigames/photoshoot/PhotoshootPoseItem.h"
#include "support/game/LevelEndAnswers.h"
#include "flow/LevelManager.h"
#include "minigames/photoshoot/MiniGame_Photoshoot_Ani_Character.h"
#include "minigames/photoshoot/MiniPhotoshootUI.h"
#include "minigames/photoshoot/PhotoshootDecorateItem.h"
#include "minigames/photoshoot/PhotoshootDecorateUI.h"
#include "minigames/photoshoot/PhotoshootPoseUI.h"
#include "minigames/photoshoot/MiniGame_Photoshoot_Ani_Camera.h"
#include "services/config/Items.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
using Step = MiniGame_Photoshoot::Step;

MiniGame_Photoshoot_Ani_Character& Dancer() { return *PhotoshootWorld::Game().m_dress_character_anim; }

int WornId(const MiniGame_Photoshoot::DressList& list, int index)
{
    return list[static_cast<std::size_t>(index)]->DressInfos.front()->m_ItemData->id;
}

std::vector<int> IdsOf(const MiniGame_Photoshoot::DressList& list)
{
    std::vector<int> ids;
    for (const auto& row : list) {
        ids.push_back(row->DressInfos.front()->m_ItemData->id);
    }
    return ids;
}

// The player already owns these before the level.
void Own(const std::vector<int>& ids)
{
    for (int id : ids) {
        PlayerDataMgr::Instance()->UnlockItem(id, true);
    }
}

std::string ClipShowing() { return Dancer().CurrentClipName(); }

// Steps until her reaction clips, held back ones included, are over: her idle shows for a while.
bool StepUntilIdle(PhotoshootWorld& pw)
{
    int idleFrames = 0;
    return pw.World().StepUntil([&idleFrames] { return (idleFrames = Dancer().getCurrentDefaultName() ? idleFrames + 1 : 0) > 10; }, 400);
}

const StorylineUI* ShownStorylineCard()
{
    const GameMainUIManager* menu = GameMainUIManager::Instance();
    return menu != nullptr ? menu->GetGameObject().GetComponentInChildren<StorylineUI>() : nullptr;
}

// Takes the photo, keeps it and steps on to the poster step; the coins it paid, or -1 when it did
// not get there.
int CoinsOfShot(PhotoshootWorld& pw)
{
    const int before = PlayerDataMgr::Instance()->Currency();
    if (!pw.Tap(PhotoshootWorld::Screen().mPose->m_NextBtn.Get()) || !pw.KeepPhoto()) {
        return -1;
    }
    return PlayerDataMgr::Instance()->Currency() - before;
}

// Keeps only the mission of that id, so the level draws it.
void OnlyMission(int missionId)
{
    auto& missions = PhotoshootWorld::Game().m_MissonList.m_MissonList;
    std::erase_if(missions, [missionId](const Photoshoot_PoseMissionConfig& m) { return m.m_MissionId != missionId; });
    ASSERT_EQ(missions.size(), 1u);
    PhotoshootWorld::Game().RandomPoseMissionConfig();
}
}  // namespace

// Shoes, outfit and hair are tapped on their panels, a pose on the pose panel; the tried items
// become the show outfit while the player's own choices stay; a shot inside the mission's window
// is Perfect and pays 50 coins, outside it Ok and pays nothing; the level then ends.
TEST(PhotoshootLevel, DressingThenAShotInOrOutOfTheWindowGradesAndPays)
{
    struct Case {
        bool insideWindow;
        PhotoshootPoseUI::PoseState grade;
        int coins;
    };
    for (const Case& c : {Case{true, PhotoshootPoseUI::PoseState::Perfect, MiniGame_Photoshoot::PerfectCoins},
                          Case{false, PhotoshootPoseUI::PoseState::Ok, 0}}) {
        SCOPED_TRACE(c.insideWindow ? "inside the window" : "outside the window");
        PhotoshootWorld pw;
        ASSERT_TRUE(pw.StepUntilReady());
        PlayerDataMgr& player = *PlayerDataMgr::Instance();
        const int ownCloth = player.GetSelectedItemId(EItemType::Cloth);
        const int ownHair = player.GetSelectedItemId(EItemType::Model);
        const int ownShoe = player.GetSelectedItemId(EItemType::Shoe_Equip);

        ASSERT_TRUE(pw.DressAll(0));
        MiniGame_Photoshoot& game = PhotoshootWorld::Game();
        EXPECT_EQ(Prefs::GetInt("BigShow_Shoe_Equip"), WornId(game.ShoesList(), 0));
        EXPECT_EQ(Prefs::GetInt("BigShow_Cloth"), WornId(game.ClothList(), 0));
        EXPECT_EQ(Prefs::GetInt("BigShow_Model"), WornId(game.HairList(), 0));
        EXPECT_EQ(player.GetSelectedItemId(EItemType::Cloth), ownCloth);
        EXPECT_EQ(player.GetSelectedItemId(EItemType::Model), ownHair);
        EXPECT_EQ(player.GetSelectedItemId(EItemType::Shoe_Equip), ownShoe);

        ASSERT_TRUE(pw.TapPoseCell(0));
        ASSERT_TRUE(game.Mission());
        ASSERT_TRUE(Dancer().IsWatchingWindows());
        Animator& animator = *game.GirlAnimator();
        const auto shotTime = [&] {
            const bool slowed = animator.GetSpeed() != 1.f;
            return c.insideWindow ? slowed : !slowed && Dancer().getCurrentFrame() > 3;
        };
        ASSERT_TRUE(pw.World().StepUntil(shotTime, 400));
        EXPECT_EQ(Dancer().m_PoseState(), c.grade);
        EXPECT_EQ(CoinsOfShot(pw), c.coins);
        EXPECT_EQ(animator.GetSpeed(), 0.f) << "she stays frozen as photographed";
        EXPECT_TRUE(PhotoshootWorld::Screen().m_PhotflashAni->GetCurrentAnimatorStateInfo(0).IsName(MiniPhotoshootUI::FlashState))
            << "the camera flashed";
        EXPECT_EQ(PhotoshootWorld::Screen().mPose->m_imgText->GetSprite(),
                  PhotoshootWorld::Screen().mPose->m_imgstate[c.grade == PhotoshootPoseUI::PoseState::Ok ? 0 : 1])
            << "the grade shown";
        ASSERT_TRUE(pw.RefuseOfferUntilNextLevel()) << "the level ends";
    }
}

// Three hair taps while her outfit clip still plays: each hair goes on at once, but of the three
// reaction clips held back only the newest plays, once, when her outfit clip is over.
TEST(PhotoshootLevel, OfTheClipsHeldBackOnlyTheNewestPlays)
{
    PhotoshootWorld pw(false, [] { Own({30000002, 30000003}); });
    ASSERT_TRUE(pw.StepUntilReady());
    MiniGame_Photoshoot& game = PhotoshootWorld::Game();
    ASSERT_TRUE(pw.TapDressCell(0));
    ASSERT_TRUE(StepUntilIdle(pw));
    ASSERT_TRUE(pw.Next(Step::SelectOutfit));
    ASSERT_TRUE(pw.TapDressCell(0));
    ASSERT_EQ(ClipShowing(), "ballet_clothes");
    ASSERT_TRUE(pw.Next(Step::SelectOutHair));
    ASSERT_GE(game.HairList().size(), 3u);
    for (int index = 0; index < 3; ++index) {
        ASSERT_TRUE(pw.TapDressCell(index));
        EXPECT_EQ(game.CharacterDress().at(EItemType::Model)->id, WornId(game.HairList(), index)) << "worn at once";
        EXPECT_EQ(ClipShowing(), "ballet_clothes") << "her outfit clip goes on after tap " << index;
    }
    int hairStarts = 0;
    float lastTime = 1e9f;
    for (int frame = 0; frame < 240; ++frame) {
        pw.World().Step();
        const AnimatorStateInfo state = game.GirlAnimator()->GetCurrentAnimatorStateInfo(0);
        if (state.IsName("ballet_hair") && state.normalizedTime < lastTime) {
            ++hairStarts;
        }
        lastTime = state.IsName("ballet_hair") ? state.normalizedTime : 1e9f;
    }
    EXPECT_EQ(hairStarts, 1);
    EXPECT_EQ(Prefs::GetInt("BigShow_Model"), WornId(game.HairList(), 2)) << "the last hair is the show's";
}

// The dress lists: locked items made for this level's ballet first, then the owned ones, each
// part with this ballet's items first; other ballets' locked items, defaults and hidden items are
// left out; a type without items gives an empty list.
TEST(PhotoshootLevel, TheDressListsOfferOwnedAndRecommendedItemsInOrder)
{
    constexpr int GiselleOwned = 10000014, SwanLakeOwned = 10000010, PlainOwned = 10000002;
    constexpr int GiselleLocked = 10000012;
    PhotoshootWorld pw(false, [] { Own({GiselleOwned, SwanLakeOwned, PlainOwned}); });
    ASSERT_TRUE(pw.StepUntilReady());
    ASSERT_TRUE(pw.TapDressCell(0));
    ASSERT_TRUE(pw.Next(Step::SelectOutfit));
    const std::vector<int> outfits = IdsOf(PhotoshootWorld::Game().ClothList());
    ASSERT_EQ(outfits.size(), 4u);
    EXPECT_EQ(outfits[0], GiselleLocked);
    EXPECT_EQ(outfits[1], GiselleOwned);
    EXPECT_EQ(std::vector<int>(outfits.begin() + 2, outfits.end()).size(), 2u);
    EXPECT_TRUE(std::is_permutation(outfits.begin() + 2, outfits.end(), std::vector<int>{SwanLakeOwned, PlainOwned}.begin()));

    const Items_Data& owned = *ItemManager::Instance()->GetItemDataById(PlainOwned);
    Items_Data hidden = owned;
    hidden.hide_in_ui = true;
    Items_Data byDefault = owned;
    byDefault.is_default = true;
    const std::vector<const Items_Data*> sorted = PhotoshootWorld::Game().SortDressDatas({&hidden, &byDefault, &owned}, PosterType::Giselle);
    EXPECT_EQ(sorted, (std::vector<const Items_Data*>{&owned})) << "hidden and default rows are left out";
    EXPECT_TRUE(PhotoshootWorld::Game().InitDataFromType(EItemType::MaxType).empty());
}

// Trying an item on: a second tap on it only marks it again; the tapped cell alone is marked,
// and going back to a step shows its marks as they were.
TEST(PhotoshootLevel, ATapMarksItsCellAndASecondTapDressesNoMore)
{
    PhotoshootWorld pw;
    ASSERT_TRUE(pw.StepUntilReady());
    ASSERT_TRUE(pw.TapDressCell(0));
    ASSERT_TRUE(pw.Next(Step::SelectOutfit));
    ASSERT_TRUE(pw.TapDressCell(1));
    ASSERT_TRUE(StepUntilIdle(pw));
    ASSERT_TRUE(pw.TapDressCell(1));
    EXPECT_EQ(ClipShowing(), "ballet_idle") << "the same outfit again is not tried on again";
    EXPECT_TRUE(PhotoshootWorld::DressCell(1)->m_select_image->IsActiveSelf());
    EXPECT_FALSE(PhotoshootWorld::DressCell(0)->m_select_image->IsActiveSelf());

    ASSERT_TRUE(pw.Tap(PhotoshootWorld::Screen().m_Decorate->m_Last.Get()));
    ASSERT_TRUE(pw.StepUntilStep(Step::SelectShoe));
    pw.World().Step(3);
    EXPECT_FALSE(PhotoshootWorld::Screen().m_Decorate->m_Last->GetGameObject().IsActiveSelf()) << "the shoes have no way back";
    EXPECT_TRUE(PhotoshootWorld::DressCell(0)->m_select_image->IsActiveSelf()) << "the shoe chosen before stays marked";
    ASSERT_TRUE(pw.Next(Step::SelectOutfit));
    EXPECT_TRUE(PhotoshootWorld::Screen().m_Decorate->m_Last->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(PhotoshootWorld::DressCell(1)->m_select_image->IsActiveSelf());
}

// The call to action of a panel shows the first time it opens for a ballet and never again.
TEST(PhotoshootLevel, TheCallToActionShowsOncePerPanelAndBallet)
{
    PhotoshootWorld pw;
    ASSERT_TRUE(pw.StepUntilReady());
    const Text& cta = *PhotoshootWorld::Screen().m_Decorate->m_TextCTA;
    EXPECT_TRUE(cta.GetGameObject().IsActiveSelf());
    EXPECT_EQ(cta.GetText(), "SHOE FOR THE GISELLE");
    EXPECT_EQ(Prefs::GetInt("GiselleSHOE_CTATEXT"), 1);
    ASSERT_TRUE(pw.Next(Step::SelectOutfit));
    EXPECT_EQ(cta.GetText(), "OUTFIT FOR THE GISELLE");
    EXPECT_TRUE(cta.GetGameObject().IsActiveSelf());
    ASSERT_TRUE(pw.Tap(PhotoshootWorld::Screen().m_Decorate->m_Last.Get()));
    ASSERT_TRUE(pw.StepUntilStep(Step::SelectShoe));
    EXPECT_FALSE(cta.GetGameObject().IsActiveSelf()) << "the shoe panel's call to action was shown already";
}

// The pose windows: the pose plays at the window's speed inside each window and at speed 1
// outside, and after a loop the first window applies again.
TEST(PhotoshootLevel, APoseSlowsDownInsideItsWindowsOnEveryLoop)
{
    PhotoshootWorld pw;
    ASSERT_TRUE(pw.StepUntilReady());
    OnlyMission(3);  // two windows per pose
    ASSERT_TRUE(pw.DressAll(0));
    ASSERT_TRUE(pw.TapPoseCell(0));
    const std::vector<Photoshoot_PoseAnimaItem> windows = PhotoshootWorld::Game().getPoseMission("win_004");
    ASSERT_EQ(windows.size(), 2u);
    Animator& animator = *PhotoshootWorld::Game().GirlAnimator();
    std::vector<int> slowedInLoop(2, 0);
    int loops = 0;
    int lastFrame = 0;
    for (int step = 0; step < 60 * 20 && loops < 2; ++step) {
        const int frame = Dancer().getCurrentFrame();
        if (frame < lastFrame) {
            ++loops;
        }
        lastFrame = frame;
        pw.World().Step();
        const bool inside = std::any_of(windows.begin(), windows.end(), [frame](const Photoshoot_PoseAnimaItem& w) {
            return frame >= w.m_from && frame <= w.m_to;
        });
        if (animator.GetSpeed() != 1.f) {
            EXPECT_TRUE(inside) << "slowed at frame " << frame;
            EXPECT_FLOAT_EQ(animator.GetSpeed(), windows.front().m_aniSpeed);
            if (frame <= windows.front().m_to && loops < 2) {
                ++slowedInLoop[static_cast<std::size_t>(loops)];
            }
        } else {
            EXPECT_FALSE(inside && frame > 0) << "at speed 1 inside a window at frame " << frame;
        }
    }
    EXPECT_EQ(loops, 2);
    EXPECT_GT(slowedInLoop[0], 0) << "the first window in the first loop";
    EXPECT_GT(slowedInLoop[1], 0) << "and again in the second";
}

// No stale window: leaving the pose for the hair step stops the windows and sets speed 1, and a
// shot back in the pose step before any new pose tap is Ok, paying nothing.
TEST(PhotoshootLevel, LeavingThePoseEndsItsWindows)
{
    PhotoshootWorld pw;
    ASSERT_TRUE(pw.StepUntilReady());
    ASSERT_TRUE(pw.DressAll(0));
    ASSERT_TRUE(pw.TapPoseCell(0));
    Animator& animator = *PhotoshootWorld::Game().GirlAnimator();
    ASSERT_TRUE(pw.World().StepUntil([&animator] { return animator.GetSpeed() != 1.f; }, 400)) << "inside a window";
    ASSERT_TRUE(pw.Tap(PhotoshootWorld::Screen().mPose->m_LastBtn.Get()));
    ASSERT_TRUE(pw.StepUntilStep(Step::SelectOutHair));
    EXPECT_FALSE(Dancer().IsWatchingWindows());
    EXPECT_EQ(Dancer().MoveIndex(), 0);
    EXPECT_EQ(animator.GetSpeed(), 1.f);
    ASSERT_TRUE(pw.World().StepUntil([] { return PhotoshootWorld::DressCell(1) != nullptr; }, 10));
    ASSERT_TRUE(pw.TapDressCell(1));
    for (int frame = 0; frame < 90; ++frame) {
        pw.World().Step();
        ASSERT_EQ(animator.GetSpeed(), 1.f) << "her hair clip at frame " << frame;
    }
    ASSERT_TRUE(pw.Next(Step::SelectPose));
    pw.World().Step(40);
    EXPECT_EQ(CoinsOfShot(pw), 0) << "an Ok shot";
}

// With no mission there is no tip and no window: every shot is Ok.
TEST(PhotoshootLevel, NoMissionMeansNoTipAndAnOkShot)
{
    PhotoshootWorld pw;
    ASSERT_TRUE(pw.StepUntilReady());
    PhotoshootWorld::Game().m_MissonList.m_MissonList.clear();
    PhotoshootWorld::Game().RandomPoseMissionConfig();
    EXPECT_FALSE(PhotoshootWorld::Game().Mission());
    EXPECT_TRUE(pw.World().Log().Contains(ELogLevel::Warning, "MiniGame_Photoshoot->RandomPoseMissionConfig: there are no pose missions"));
    ASSERT_TRUE(pw.DressAll(0));
    ASSERT_TRUE(pw.TapPoseCell(1));
    EXPECT_FALSE(Dancer().IsWatchingWindows());
    pw.World().StepSeconds(2.5f);
    EXPECT_EQ(PhotoshootWorld::Screen().mPose->m_ctaText->GetText(), "");
    EXPECT_EQ(PhotoshootWorld::Game().GirlAnimator()->GetSpeed(), 1.f);
    EXPECT_EQ(CoinsOfShot(pw), 0) << "an Ok shot";
}

// Turning her: only the drag's direction counts, a pointer held still is no turn, and she cannot
// be turned once she plays a pose.
TEST(PhotoshootLevel, SheTurnsByTheDragsDirectionOnly)
{
    PhotoshootWorld pw;
    ASSERT_TRUE(pw.StepUntilReady());
    ASSERT_TRUE(pw.DressAll(0));
    pw.World().StepSeconds(2.f);
    ASSERT_TRUE(PhotoshootWorld::Game().CanTurn());
    Transform& pivot = *PhotoshootWorld::Game().m_characterRoot;
    const auto yaw = [&pivot] { return pivot.GetLocalEulerAngles().y; };
    const auto turnOf = [&](Vector2 to, int frames) {
        const Vector2 from{360.f, 700.f};
        const Quaternion before = pivot.GetLocalRotation();
        pw.World().Input().PointerDown(0, from);
        pw.World().Step();
        for (int frame = 1; frame <= frames; ++frame) {
            pw.World().Input().PointerMove(0, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
            pw.World().Step();
        }
        pw.World().Input().PointerUp(0, to);
        pw.World().Step(2);
        const Quaternion after = pivot.GetLocalRotation();
        return std::abs(std::abs(glm::dot(before, after)) - 1.f) < 1e-6f ? 0.f : glm::degrees(glm::angle(glm::inverse(before) * after));
    };
    const float still = turnOf({360.f, 700.f}, 10);
    EXPECT_EQ(still, 0.f) << "a pointer that does not move";
    EXPECT_TRUE(std::isfinite(yaw()));
    const float shortDrag = turnOf({380.f, 700.f}, 10);
    const float longDrag = turnOf({560.f, 700.f}, 10);
    EXPECT_GT(shortDrag, 1.f);
    EXPECT_NEAR(shortDrag, longDrag, 0.01f) << "a drag five times as long turns her alike";
    ASSERT_TRUE(pw.TapPoseCell(0));
    EXPECT_FALSE(PhotoshootWorld::Game().CanTurn());
    EXPECT_EQ(turnOf({560.f, 700.f}, 10), 0.f) << "not while she poses";
}

// The drivers: a request maps to its clip, with the idle for anything unknown; the camera rig only
// ever plays "empty"; a dress clip holds new clips back until it is over, an immediate one never.
TEST(PhotoshootLevel, TheDriversPickTheirClipsAndSayWhenANewOneMayStart)
{
    PhotoshootWorld pw;
    ASSERT_TRUE(pw.StepUntilReady());
    MiniGame_Photoshoot_Ani_Character& dancer = Dancer();
    struct Case {
        EItemType type;
        std::string name;
        std::string clip;
    };
    for (const Case& c : std::vector<Case>{{EItemType::Cloth, "", "ballet_clothes"},
                                           {EItemType::Model, "", "ballet_hair"},
                                           {EItemType::Shoe_Equip, "", "ballet_shoes"},
                                           {EItemType::Photo_Pose, "", "ballet_idle"},
                                           {EItemType::Photo_Pose, "win_008", "win_008"},
                                           {EItemType::Photo_Pose, "win_999", "ballet_idle"},
                                           {EItemType::Knife, "", "ballet_idle"}}) {
        dancer.targetAniName = c.name.empty() ? std::nullopt : std::optional<std::string>(c.name);
        EXPECT_EQ(dancer.getGrilName(c.type), c.clip) << ToString(c.type) << " " << c.name;
    }
    MiniGame_Photoshoot_Ani_Camera& camera = *PhotoshootWorld::Game().m_dress_camera_anima;
    for (Step step : {Step::SelectShoe, Step::SelectPose, Step::TakePoster}) {
        camera.SetAnimation(step);
        EXPECT_EQ(camera.CurrentClipName(), "empty");
        EXPECT_TRUE(camera.IsCanPlay());
    }

    dancer.SetAnimation(EItemType::Cloth, false, "");
    EXPECT_FALSE(dancer.IsCanPlay()) << "just started";
    EXPECT_FALSE(dancer.IsPlayingClip(EItemType::Cloth)) << "its own clip shows";
    pw.World().StepSeconds(0.8f);
    EXPECT_FALSE(dancer.IsCanPlay()) << "half way";
    ASSERT_TRUE(pw.World().StepUntil([&dancer] { return dancer.getCurrentDefaultName(); }, 120));
    EXPECT_TRUE(dancer.IsCanPlay()) << "back on her idle";
    dancer.SetAnimation(EItemType::Photo_Pose, true, "win_004");
    EXPECT_TRUE(dancer.IsCanPlay()) << "an immediate clip always yields";
}

// The level's set-up: the ballet's backdrop, the photo's shadows, the coin display hidden, the
// storyline card of the level until it has been seen once, and the photo camera on her.
TEST(PhotoshootLevel, SetUpHangsTheBalletsBackdropAndShowsItsStoryOnce)
{
    const std::string seenKey = ToString(StoryLineType::PreshowGiselle);
    PhotoshootWorld pw(false, [&seenKey] { Prefs::DeleteKey(seenKey); });
    ASSERT_TRUE(pw.World().StepUntil([] { return ShownStorylineCard() != nullptr; }, 900)) << "the card opens";
    ASSERT_NE(MiniGame_Photoshoot::Instance(), nullptr);
    MiniGame_Photoshoot& game = PhotoshootWorld::Game();
    ASSERT_TRUE(game.m_PhotoWall);
    EXPECT_EQ(game.m_PhotoWall->GetSharedMaterial()->GetName(), "poster02") << "Giselle's backdrop";
    EXPECT_EQ(Quality::GetShadowDistance(), MiniGame_Photoshoot::ShadowDistance);
    EXPECT_FALSE(CurrencyUI::Instance()->m_root->IsActiveSelf());
    const auto screens = [] { return PhotoshootWorld::Screen().GetTransform().GetParent(); };
    ASSERT_TRUE(LevelEndAnswers::AnswerUntil(pw.World(), screens, [&seenKey] { return Prefs::GetInt(seenKey) == 1; }, 300));
    pw.World().Step(5);
    EXPECT_EQ(ShownStorylineCard(), nullptr);
    EXPECT_EQ(game.GameStep(), Step::SelectShoe) << "the shoes wait behind the card";
    const Transform& photo = game.m_Camera_Character->GetTransform();
    const Vector3 toBone = glm::normalize(game.RootBone()->GetPosition() - photo.GetPosition());
    EXPECT_GT(glm::dot(photo.GetForward(), toBone), 0.9999f) << "the photo camera aims at her own root bone";
}

// The pose panel: the prompt until a pose is tapped; a tap marks and enlarges its cell alone,
// hides the hand hint for good, locks the camera on her and shows the mission once per step.
TEST(PhotoshootLevel, ThePosePanelMarksThePoseAndShowsTheMissionOncePerStep)
{
    PhotoshootWorld pw;
    ASSERT_TRUE(pw.StepUntilReady());
    ASSERT_TRUE(pw.DressAll(0));
    ASSERT_TRUE(StepUntilIdle(pw));
    PhotoshootPoseUI& panel = *PhotoshootWorld::Screen().mPose;
    EXPECT_EQ(panel.m_poseText->GetText(), "TAKE THE BEST POST");
    EXPECT_FALSE(panel.m_bounText->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(panel.m_rotImage->IsActiveSelf()) << "she can be turned";
    ASSERT_TRUE(PhotoshootWorld::PoseCell(0)->m_noTips);
    EXPECT_TRUE(PhotoshootWorld::PoseCell(0)->m_noTips->IsActiveSelf()) << "the hand points at the first pose";

    ASSERT_TRUE(pw.TapPoseCell(0));
    pw.World().StepSeconds(2.2f);
    EXPECT_FALSE(PhotoshootWorld::PoseCell(0)->m_noTips->IsActiveSelf());
    EXPECT_EQ(Prefs::GetInt(PhotoshootPoseItem::HandTipKey), 1);
    EXPECT_FALSE(panel.m_rotImage->IsActiveSelf());
    EXPECT_TRUE(PhotoshootWorld::Game().IsCameraLocked());
    EXPECT_FALSE(PhotoshootWorld::Game().m_dresscamera_ani->IsEnabled());
    EXPECT_NEAR(MainCameraFlag::Instance()->GetTransform().GetEulerAngles().x, PhotoshootWorld::Game().m_axisY_Offset, 0.01f);
    const std::string mission = PhotoshootWorld::Game().Mission()->m_MissoinText;
    EXPECT_EQ(panel.m_ctaText->GetText(), mission);

    ASSERT_TRUE(pw.TapPoseCell(2));
    pw.World().Step(5);
    for (int index = 0; index < 4; ++index) {
        const PhotoshootPoseItem& cell = *PhotoshootWorld::PoseCell(index);
        EXPECT_EQ(cell.m_select_image->IsActiveSelf(), index == 2) << "cell " << index;
        EXPECT_FLOAT_EQ(cell.m_content_image->GetTransform().GetLocalScale().x, index == 2 ? PhotoshootPoseItem::SelectedScale : 1.f);
    }
    EXPECT_EQ(panel.m_ctaText->GetText(), mission) << "the second pose keeps the tip as it is";
    EXPECT_FLOAT_EQ(panel.m_ctaText->GetColor().a, 1.f);

    ASSERT_TRUE(pw.Tap(panel.m_LastBtn.Get()));
    ASSERT_TRUE(pw.StepUntilStep(Step::SelectOutHair));
    ASSERT_TRUE(pw.Next(Step::SelectPose));
    EXPECT_TRUE(panel.m_poseText->GetGameObject().IsActiveSelf()) << "the prompt again";
    EXPECT_FALSE(panel.m_bounText->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(panel.m_ctaText->GetGameObject().IsActiveSelf());
}

// An outfit that hides the shoes takes their ribbons off and the next outfit puts the shoes on
// again: the tried ones, or her own when none was tried; only the tapped types' show outfit keys
// change.
TEST(PhotoshootLevel, AnOutfitHidingTheShoesTakesTheRibbonsOffUntilTheNext)
{
    constexpr int HidesShoes = 10000012, Plain = 10000014, EarlierHair = 30000004;
    for (const bool shoeTried : {true, false}) {
        SCOPED_TRACE(shoeTried ? "a shoe tried on" : "no shoe tried on");
        PhotoshootWorld pw(false, [] { Prefs::SetInt("BigShow_Model", EarlierHair); });
        ASSERT_TRUE(pw.StepUntilReady());
        MiniGame_Photoshoot& game = PhotoshootWorld::Game();
        Transform& ribbons = *game.Dancer()->GetTransform().Find("Shoe_Bandage");
        if (shoeTried) {
            ASSERT_TRUE(pw.TapDressCell(0));
        }
        ASSERT_TRUE(pw.Next(Step::SelectOutfit));
        const std::vector<int> outfits = IdsOf(game.ClothList());
        const auto indexOf = [&outfits](int id) { return static_cast<int>(std::find(outfits.begin(), outfits.end(), id) - outfits.begin()); };
        ASSERT_LT(indexOf(HidesShoes), static_cast<int>(outfits.size()));
        ASSERT_LT(indexOf(Plain), static_cast<int>(outfits.size()));
        pw.World().Step(2);
        ASSERT_GT(ribbons.GetChildCount(), 0);
        ASSERT_TRUE(pw.TapDressCell(indexOf(HidesShoes)));
        pw.World().Step(2);
        EXPECT_EQ(ribbons.GetChildCount(), 0) << "the outfit hides the ribbons";
        ASSERT_TRUE(pw.TapDressCell(indexOf(Plain)));
        pw.World().Step(2);
        EXPECT_GT(ribbons.GetChildCount(), 0) << "the shoes' ribbons again";
        EXPECT_EQ(Prefs::GetInt("BigShow_Cloth"), Plain);
        EXPECT_EQ(Prefs::GetInt("BigShow_Model"), EarlierHair) << "no hair was tapped";
        EXPECT_EQ(Prefs::HasKey("BigShow_Shoe_Equip"), shoeTried);
    }
}
