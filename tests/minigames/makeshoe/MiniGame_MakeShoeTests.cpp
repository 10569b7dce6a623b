/*
 * Plays shoe-making levels in a simulated game world and checks the holds, tips, clips, effects
 * and level end. The fixture's Launch builds a fresh MakeShoeWorld, steps it to the shoe choice
 * and then attaches an event spy; its tests go on from there with taps, presses, lifts and counted
 * frames. Frames pass only when a test steps the world, so hold lengths can be checked exactly.
 * Results are read from the live scene, the prefs, the player data and the recorded publisher
 * calls. One test works without the fixture and compares the clip assets with the frame table.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/core/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "dancer/PoseLevel.h"
#include "engine/anim/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "flow/HorizontalScroll.h"
#include "flow/MenuItem.h"
#include "meta/GameRvButton.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "minigames/makeshoe/MiniGame_MakeShoe.h"
#include "minigames/makeshoe/MiniMakeShoeUI.h"
#include "minigames/makeshoe/NeedleEffect.h"
#include "minigames/makeshoe/NeedleFollowParticle.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/config/Items.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/EventSpy.h"
#include "support/game/LevelEndAnswers.h"
#include "support/game/MakeShoeWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// Shipped shoe levels: 24 offers two free shoes and no guide; 12 offers one free and one behind a
// video, with the first-time hints.
constexpr int FreeShoeLevel = 24;
constexpr int GuideLevel = 12;
constexpr float FrameTime = 1.f / 60.f;

int BestStars(int level) { return Prefs::GetInt(Format(PoseLevel::POSE_LEVEL_KEY, level), 0); }

// Both halves are needed: after level 24 the counter must read 25 and the loading must be over, so
// that a wait does not end in the middle of the change.
bool NextLevelLoaded(int level)
{
    return LevelManager::Instance()->CurLevel() == level + 1 && !LevelFunnelMgr::Instance()->IsLevelLoading();
}

int SdkCallCount(TestWorld& world, const std::string& name)
{
    const auto& calls = world.Sdk().Calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&name](const SdkCall& c) { return c.name == name; }));
}

// Asks for the state in the hierarchy, so an active object under a hidden parent counts as hidden.
// Null counts as hidden too, so callers can pass a pointer that may be missing.
bool Shown(const GameObject* object) { return object != nullptr && object->IsActiveInHierarchy(); }

// Hands out the running state of the shoe's clip, not a snapshot: a test keeps the pointer and
// reads speed and time again after more steps. It is null when the shoe has no animation, so
// callers check it first.
const AnimationState* ShoeClip(eShoeAnim step)
{
    const Animation* clips = MakeShoeWorld::Game().ShoeAnimation();
    return clips != nullptr ? clips->GetState(ToString(step)) : nullptr;
}

int ShownPoints()
{
    const auto& points = MakeShoeWorld::Screen().m_StepPoints;
    return static_cast<int>(std::count_if(points.begin(), points.end(), [](const Handle<GameObject>& p) { return p && p->IsActiveSelf(); }));
}

class MakeShoeLevel : public ::testing::Test {
protected:
    // Drops the spy before the old world, and the old world before building the next. The new spy
    // comes last, so its counts start at the shoe choice and leave out events from the loading.
    // The return type is void because a failing ASSERT leaves the function with a plain return.
    void Launch(int level)
    {
        m_spy.reset();
        m_game.reset();  // one engine at a time
        m_game = std::make_unique<MakeShoeWorld>(level);
        ASSERT_TRUE(m_game->StepUntilChoosing()) << "the shoe choice never showed at level " << level;
        m_spy = std::make_unique<EventSpy>();
    }
    TestWorld& World() { return m_game->World(); }
    static MiniGame_MakeShoe& Game() { return MakeShoeWorld::Game(); }
    static MiniMakeShoeUI& Screen() { return MakeShoeWorld::Screen(); }

    // Chooses the first shoe and steps until the press step takes the finger.
    void StartPress()
    {
        ASSERT_TRUE(m_game->Choose(0));
        ASSERT_TRUE(m_game->StepUntilInputEnabled());
        ASSERT_EQ(Game().CurrentStep(), static_cast<int>(eShoeAnim::press));
    }

    // Declared before the spy so that it is destroyed after it: members go in reverse order, and
    // the spy lets go while the world still stands.
    std::unique_ptr<MakeShoeWorld> m_game;
    std::unique_ptr<EventSpy> m_spy;
};

struct HoldCase {
    eShoeAnim step;
    float seconds;
};
// Listed in playing order, since the first test walks the table through a single level. At 60
// frames a second the times come to 64, 72, 86, 100 and 132 frames.
const std::vector<HoldCase> HoldCases{
    {eShoeAnim::press, 1.0667f}, {eShoeAnim::break1, 1.2f}, {eShoeAnim::break2, 1.4333f}, {eShoeAnim::cut, 1.6667f}, {eShoeAnim::stitch, 2.2f}};
}  // namespace

// Walks one level from end to end: a choice before the press, the cut and the stitch, five holds
// in all, then wearing the shoes and moving on to level 25. The order matters, as the checks build
// on the state left by the earlier ones.
TEST_F(MakeShoeLevel, MakingAShoeFromTheFirstChoiceToTheNextLevelTakesEachHoldItsClipTime)
{
    Launch(FreeShoeLevel);
    const int coinsBefore = PlayerDataMgr::Instance()->Currency();
    const auto row = LevelFunnelMgr::Instance()->GetLevelFunnelsByLevel(FreeShoeLevel);
    ASSERT_TRUE(row);
    EXPECT_EQ(Game().CurrentStep(), 0);
    EXPECT_EQ(Screen().menu->items.size(), row->shoe_ids.size()) << "one tile per offered shoe";
    EXPECT_FALSE(Shown(&Screen().btn_confirm->GetGameObject())) << "nothing to confirm before a tap";
    EXPECT_EQ(Game().m_shoeRoot->GetChildCount(), 1) << "the first shoe is on show before any tap";
    EXPECT_EQ(ShownPoints(), 1);

    ASSERT_TRUE(m_game->Choose(0));
    EXPECT_EQ(Game().SelectedShoeId(), row->shoe_ids[0]);
    EXPECT_EQ(PlayerDataMgr::Instance()->GetSelectedItemId(EItemType::Shoe), row->shoe_ids[0]);

    for (const HoldCase& c : HoldCases) {
        // The menu before the cut is step 5 and the one before the stitch is step 7. For the press
        // and the two breaks the value goes unused, as no menu is waited for there.
        const int choosingStep = c.step == eShoeAnim::cut ? 5 : 7;
        if (c.step == eShoeAnim::cut || c.step == eShoeAnim::stitch) {
            ASSERT_TRUE(World().StepUntil([&] { return Game().CurrentStep() == choosingStep && Shown(&Screen().menu->GetGameObject()); }, 900))
                << "no menu before " << ToString(c.step);
            ASSERT_TRUE(m_game->Choose(0));
        }
        ASSERT_TRUE(m_game->StepUntilInputEnabled(900)) << ToString(c.step);
        ASSERT_EQ(Game().CurrentStep(), static_cast<int>(c.step));
        EXPECT_TRUE(Shown(Screen().prog->GetTransform().GetParent() ? &Screen().prog->GetTransform().GetParent()->GetGameObject() : nullptr));
        EXPECT_EQ(Screen().LastTip(), MiniMakeShoeUI::TipOfStep(static_cast<int>(c.step)));
        EXPECT_NEAR(Game().GetAnimTime(c.step), c.seconds, 1e-3f) << ToString(c.step);
        const int frames = m_game->HoldUntilComplete();
        // Rounds instead of truncating because the table's times are approximate: break2 gives
        // 1.4333 * 60 = 85.998, which must count as 86 frames, not 85.
        EXPECT_EQ(frames, static_cast<int>(std::lround(c.seconds / FrameTime))) << ToString(c.step) << " completes after its clip time";
        // Gives the completed step a few frames to close its input. Otherwise the next round's
        // wait for input could end at once on the old step.
        World().Step(3);
        EXPECT_FALSE(Game().m_enableInput()) << "the completed step takes no more input";
    }
    EXPECT_EQ(ShownPoints(), 5);
    EXPECT_EQ(PlayerDataMgr::Instance()->GetSelectedItemId(EItemType::Shoe_Bandage), Game().SelectedBandageId());

    ASSERT_TRUE(World().StepUntil([] { return Game().HasWin(); }, 120));
    EXPECT_FALSE(Shown(Screen().m_StepRoot.Get()));
    ASSERT_TRUE(World().StepUntil([] { return LevelEndAnswers::IsOnScreen(Screen().m_throwItButton.Get()); }, 600));
    EXPECT_EQ(Screen().topTipText->GetText(), MiniMakeShoeUI::NewShoesTip);
    EXPECT_EQ(BestStars(FreeShoeLevel), 3);
    // The wearable shoes belong to the chosen elastic: its item row names the id they unlock, so
    // the id is read after the elastic choice, not after the shoe choice.
    const int shoes = ItemManager::Instance()->GetItemDataById(Game().SelectedBandageId())->unlock_shoe_equip_id;

    LevelEndAnswers::TapOnScreen(World(), Screen().m_useItButton->GetGameObject());
    ASSERT_TRUE(World().StepUntil([] { return Shown(Game().m_show.Get()); }, 300)) << "wearing them shows the dancer on the stage";
    EXPECT_FALSE(Shown(Game().m_environment.Get()));
    EXPECT_EQ(PlayerDataMgr::Instance()->GetSelectedItemId(EItemType::Shoe_Equip), shoes) << "she wears the new shoes";

    ASSERT_TRUE(m_game->AnswerLevelEndUntil([] { return NextLevelLoaded(FreeShoeLevel); }));
    // The event, the finish count and the publisher call must each come to exactly one; a level
    // end that ran twice would show up here.
    EXPECT_EQ(m_spy->Count("NextFunnel"), 1);
    EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), coinsBefore + row->level_coin);
    EXPECT_EQ(Prefs::GetInt(MiniGame_MakeShoe::FinishTimesKey), 1);
    EXPECT_EQ(Prefs::GetInt(MiniGame_MakeShoe::PracticeKey), 1);
    EXPECT_EQ(SdkCallCount(World(), "MissionCompleted"), 1);
}

// A lift acts differently on the two kinds of step: the press runs its clip backwards at speed -1,
// while the cut stops at speed 0. The test covers one of each in a single level.
TEST_F(MakeShoeLevel, ALiftRunsABendingStepBackAndFreezesACutAndPressingAgainGoesOn)
{
    Launch(FreeShoeLevel);
    StartPress();
    m_game->Press();
    World().Step(33);  // the press frame and 32 frames of progress: half of 64
    EXPECT_NEAR(Game().CurrentProgress(), 0.5f, 1e-4f);
    m_game->Lift();
    World().Step();
    const AnimationState* press = ShoeClip(eShoeAnim::press);
    ASSERT_NE(press, nullptr);
    EXPECT_FLOAT_EQ(press->GetSpeed(), -1.f) << "a lifted finger bends the shoe back";
    const float timeAtLift = press->GetTime();
    World().Step(10);
    EXPECT_LT(press->GetTime(), timeAtLift);
    EXPECT_NEAR(Game().CurrentProgress(), 0.5f, 1e-4f) << "the progress stays";
    // The clip's time has fallen but the progress has not, so 64 - 32 = 32 frames are left to hold
    // rather than the full 64.
    EXPECT_EQ(m_game->HoldUntilComplete(), 32) << "pressing again goes on from half";
    EXPECT_FLOAT_EQ(press->GetSpeed(), 1.f);

    // Through the bending steps to the cut.
    World().Step(3);
    ASSERT_TRUE(m_game->HoldNext(eShoeAnim::break1));
    ASSERT_TRUE(m_game->HoldNext(eShoeAnim::break2));
    ASSERT_TRUE(World().StepUntil([] { return Game().CurrentStep() == 5 && Shown(&Screen().menu->GetGameObject()); }, 900));
    ASSERT_TRUE(m_game->Choose(0));
    ASSERT_TRUE(m_game->StepUntilInputEnabled());
    ASSERT_EQ(Game().CurrentStep(), static_cast<int>(eShoeAnim::cut));
    m_game->Press();
    World().Step(41);
    const AnimationState* cut = ShoeClip(eShoeAnim::cut);
    ASSERT_NE(cut, nullptr);
    EXPECT_FLOAT_EQ(cut->GetSpeed(), 0.5f) << "the cut plays at half speed";
    m_game->Lift();
    World().Step();
    EXPECT_FLOAT_EQ(cut->GetSpeed(), 0.f) << "a lifted finger stops the cut where it is";
    // At speed 0 no time is added, so 20 more frames must leave exactly this value. Still running
    // at half speed, the clip would move on by 20 / 60 * 0.5, about 0.17 seconds.
    const float frozen = cut->GetTime();
    World().Step(20);
    EXPECT_FLOAT_EQ(cut->GetTime(), frozen);
    m_game->Press();
    World().Step(2);
    EXPECT_FLOAT_EQ(cut->GetSpeed(), 0.5f);
    EXPECT_GT(cut->GetTime(), frozen);
    m_game->Lift();
}

TEST_F(MakeShoeLevel, TheTipComesBackThreeSecondsAfterALiftEvenWithTheFingerDown)
{
    Launch(FreeShoeLevel);
    StartPress();
    m_game->Press();
    World().Step(5);
    EXPECT_FALSE(Shown(Screen().tip.Get())) << "a press hides the tip";
    m_game->Lift();
    // Stops 0.1 seconds short of TIME_TICK; the 0.2 seconds after the new press end 0.1 seconds
    // beyond it. If that press restarted or cancelled the countdown, the tip would still be hidden
    // at the check.
    World().StepSeconds(MiniGame_MakeShoe::TIME_TICK - 0.1f);
    EXPECT_FALSE(Shown(Screen().tip.Get()));
    m_game->Press();
    World().StepSeconds(0.2f);
    EXPECT_TRUE(Shown(Screen().tip.Get()));
    EXPECT_EQ(Screen().tipText->GetText(), "HOLD TO BREAK IT!");
    EXPECT_EQ(Screen().tipText_shadow->GetText(), "HOLD TO BREAK IT!");
    m_game->Lift();
}

// Fires the shortcut in the middle of a hold. The win is already set when the dispatch returns,
// before any further step, and it blocks progress although the finger is still down.
TEST_F(MakeShoeLevel, AutoCompleteEndsTheLevelOnceAndStopsTheHolds)
{
    Launch(FreeShoeLevel);
    StartPress();
    m_game->Press();
    World().Step(10);
    const float progress = Game().CurrentProgress();
    GlobalEvent::DispatchEvent("AutoCompleteLevel");
    EXPECT_TRUE(Game().HasWin()) << "the shortcut stops the holds";
    World().Step(10);
    EXPECT_FLOAT_EQ(Game().CurrentProgress(), progress) << "the finger adds nothing any more";
    GlobalEvent::DispatchEvent("AutoCompleteLevel");  // a second shortcut while the end runs
    m_game->Lift();
    ASSERT_TRUE(m_game->AnswerLevelEndUntil([] { return NextLevelLoaded(FreeShoeLevel); }));
    EXPECT_EQ(m_spy->Count("NextFunnel"), 1);
    EXPECT_EQ(Prefs::GetInt(MiniGame_MakeShoe::FinishTimesKey), 1);
    EXPECT_EQ(SdkCallCount(World(), "MissionCompleted"), 1);
    EXPECT_EQ(BestStars(FreeShoeLevel), 0) << "no stars on the shortcut";
}

// Sends the shortcut twice after the holds are over: once when the final show has been reached and
// once while the wear choice is open. Neither may end the level by itself, so the choice still has
// to be answered and the counts stay at one.
TEST_F(MakeShoeLevel, AutoCompleteDuringTheFinalShowLeavesTheShowToEndTheLevel)
{
    Launch(FreeShoeLevel);
    ASSERT_TRUE(m_game->PlayToFinalShow());
    GlobalEvent::DispatchEvent("AutoCompleteLevel");
    ASSERT_TRUE(World().StepUntil([] { return LevelEndAnswers::IsOnScreen(Screen().m_throwItButton.Get()); }, 600));
    GlobalEvent::DispatchEvent("AutoCompleteLevel");
    LevelEndAnswers::TapOnScreen(World(), Screen().m_throwItButton->GetGameObject());
    const int shoes = ItemManager::Instance()->GetItemDataById(Game().SelectedBandageId())->unlock_shoe_equip_id;
    World().Step(3);
    EXPECT_TRUE(PlayerDataMgr::Instance()->IsCacheUnlockItem(shoes)) << "thrown away, the shoes wait as a cached unlock";
    EXPECT_FALSE(Shown(Game().m_show.Get())) << "no show without wearing them";
    ASSERT_TRUE(m_game->AnswerLevelEndUntil([] { return NextLevelLoaded(FreeShoeLevel); }));
    EXPECT_EQ(m_spy->Count("NextFunnel"), 1);
    EXPECT_EQ(Prefs::GetInt(MiniGame_MakeShoe::FinishTimesKey), 1);
    EXPECT_EQ(SdkCallCount(World(), "MissionCompleted"), 1);
}

TEST_F(MakeShoeLevel, TheHintsAndThePracticeTipShowUntilAShoeLevelIsFinishedAndTheGroundAlternates)
{
    Launch(GuideLevel);
    EXPECT_TRUE(Shown(Screen().clickTip.Get())) << "the first-time hint of a guide level";
    EXPECT_EQ(Screen().topTipText->GetText(), "Prepare Your Practice Shoe");
    const std::string firstGround = Game().m_groundMeshRender->GetSharedMaterial()->GetName();
    m_game->Choose(0);
    ASSERT_TRUE(m_game->StepUntilInputEnabled());
    EXPECT_TRUE(Shown(Screen().holdTip.Get()));
    EXPECT_TRUE(Shown(Screen().m_backButton.Get())) << "the back button shows from the press step on";

    // Writes what a finished shoe level leaves in the prefs instead of playing one through; the
    // first test ends with the same two keys at 1. They are set before the relaunch so that the
    // new start finds them.
    Prefs::SetInt(MiniGame_MakeShoe::FinishTimesKey, 1);
    Prefs::SetInt(MiniGame_MakeShoe::PracticeKey, 1);
    m_game->Lift();
    World().Step();
    World().Relaunch();
    ASSERT_TRUE(m_game->StepUntilChoosing());
    EXPECT_EQ(Screen().topTipText->GetText(), "");
    EXPECT_NE(Game().m_groundMeshRender->GetSharedMaterial()->GetName(), firstGround) << "an odd count gives the other floor";
}

// Needs the game's resources but no running level, so it makes its own world. A clip's seconds
// times ANIM_FRAME_RATE must match ClipFrames for shoe, hand, rig and elastic alike, or the four
// would drift apart within a step.
TEST(MakeShoeTables, EveryHolderHasEachStepsClipWithTheFramesTheTableAssumes)
{
    TestWorld world(GameWorldOptions());
    for (const char* folder : {"shoe", "hand", "rig", "elastic"}) {
        // Walks the enum by number, so a step added before complete needs a clip of its own name
        // in all four folders.
        for (int step = 1; step <= static_cast<int>(eShoeAnim::complete); ++step) {
            const std::string path = std::string("animators/makeshoe/") + folder + "/" + ToString(static_cast<eShoeAnim>(step));
            const auto clip = Resources::Load<AnimationClip>(path);
            ASSERT_NE(clip, nullptr) << path;
            EXPECT_NEAR(clip->GetLength() * MiniGame_MakeShoe::ANIM_FRAME_RATE, MiniGame_MakeShoe::ClipFrames(static_cast<eShoeAnim>(step)), 1e-3f)
                << path;
        }
        const auto start = Resources::Load<AnimationClip>(std::string("animators/makeshoe/") + folder + "/stitch_start");
        ASSERT_NE(start, nullptr) << folder;
        EXPECT_NEAR(start->GetLength(), 0.5f, 1e-4f);
    }
}

TEST_F(MakeShoeLevel, TheSeamSparkleRunsThroughTheMiddleOfTheSewingAndStopsWithIt)
{
    Launch(FreeShoeLevel);
    ASSERT_TRUE(m_game->PlayUntilHoldOf(eShoeAnim::stitch));
    NeedleFollowParticle* follow = Game().ElasticAnimation()->GetGameObject().GetComponentInChildren<NeedleFollowParticle>();
    ASSERT_NE(follow, nullptr);
    ASSERT_TRUE(follow->particleSystem);
    NeedleEffect* needle = Game().ElasticAnimation()->GetGameObject().GetComponentInChildren<NeedleEffect>();
    ASSERT_NE(needle, nullptr);
    EXPECT_TRUE(needle->IsIdle()) << "the needle pulses until the first touch";
    EXPECT_TRUE(needle->IsPulsing());

    m_game->Press();
    // The first frame takes the press and the second adds the first progress, 1 / 132 or about
    // 0.008, far below the tenth at which the sparkle may start.
    World().Step(2);
    EXPECT_FALSE(needle->IsIdle());
    EXPECT_FALSE(needle->IsPulsing()) << "the pulse ends with the idle state";
    EXPECT_FLOAT_EQ(needle->OutlineAlpha(), 0.f);
    EXPECT_FALSE(follow->particleSystem->IsPlaying()) << "below a tenth of the seam";
    World().StepUntil([] { return Game().CurrentProgress() >= 0.5f; }, 200);
    EXPECT_TRUE(follow->particleSystem->IsPlaying());
    EXPECT_NEAR(follow->currentPos, NeedleFollowParticle::PathPosition(Game().CurrentProgress()), 0.02f);
    // The progress first passes 0.85 at frame 113 of 132. The position no longer follows it there:
    // it rests at BandEnd while the particles go on playing.
    World().StepUntil([] { return Game().CurrentProgress() > 0.85f; }, 200);
    EXPECT_TRUE(follow->particleSystem->IsPlaying()) << "it keeps on between 0.8 and 0.95";
    EXPECT_NEAR(follow->currentPos, NeedleFollowParticle::PathPosition(NeedleFollowParticle::BandEnd), 0.02f);
    // Frame 127 gives about 0.962, five frames before the hold completes, so it is the progress
    // that stops the sparkle and not the end of the step.
    World().StepUntil([] { return Game().CurrentProgress() > 0.96f; }, 200);
    EXPECT_FALSE(follow->particleSystem->IsPlaying());
    m_game->Lift();

    // The sparkle follows the elastic's size frame after frame without compounding it.
    Transform& elastic = Game().ElasticAnimation()->GetTransform();
    // The particles take over x and y, while their z stays 1. Were the factor applied to the
    // previous result on each frame, ten frames would give 1.5 to the tenth power, about 58,
    // instead of 1.5.
    elastic.SetLocalScale(Vector3(1.5f));
    World().Step(10);
    const Vector3 scale = follow->particleSystem->GetTransform().GetLocalScale();
    EXPECT_NEAR(scale.x, 1.5f, 1e-4f);
    EXPECT_NEAR(scale.y, 1.5f, 1e-4f);
    EXPECT_NEAR(scale.z, 1.f, 1e-4f);
}

TEST_F(MakeShoeLevel, AShoeWithoutAnElasticToChooseSkipsThatChoiceAndTheLevelStillEnds)
{
    Launch(FreeShoeLevel);
    constexpr int PlainShoe = 40000001;  // its only elastic is the default one
    World().Step(20);  // the menu lays its tiles out
    // The tap brings up the confirm button. SelectShoe has to come after it, because the tap
    // selects the tile's own shoe and would replace the plain one.
    LevelEndAnswers::TapOnScreen(World(), Screen().menu->items[0]->GetGameObject());
    Game().SelectShoe(PlainShoe);
    World().Step();
    LevelEndAnswers::TapOnScreen(World(), Screen().btn_confirm->GetGameObject());
    ASSERT_TRUE(World().StepUntil([] { return Game().CurrentStep() == static_cast<int>(eShoeAnim::press) && Game().m_enableInput(); }, 300));
    for (const eShoeAnim step : {eShoeAnim::press, eShoeAnim::break1, eShoeAnim::break2}) {
        ASSERT_TRUE(m_game->HoldNext(step));
    }
    ASSERT_TRUE(World().StepUntil([] { return Game().CurrentStep() == 5 && Shown(&Screen().menu->GetGameObject()); }, 900));
    ASSERT_TRUE(m_game->Choose(0));
    ASSERT_TRUE(m_game->HoldNext(eShoeAnim::cut));
    // There is no Choose before this wait: the input must open by itself. A level still waiting
    // for an elastic would use up the 900 frames and fail here.
    ASSERT_TRUE(m_game->StepUntilInputEnabled(900)) << "the elastic choice is skipped, not waited for";
    EXPECT_EQ(Game().CurrentStep(), static_cast<int>(eShoeAnim::stitch));
    EXPECT_TRUE(World().Log().Contains("MiniGame_MakeShoe->ChooseBandage: shoe 40000001 has no elastic to choose"));
    ASSERT_GT(m_game->HoldUntilComplete(), 0);
    ASSERT_TRUE(World().StepUntil([] { return LevelEndAnswers::IsOnScreen(Screen().m_throwItButton.Get()); }, 900));
    LevelEndAnswers::TapOnScreen(World(), Screen().m_throwItButton->GetGameObject());
    ASSERT_TRUE(m_game->AnswerLevelEndUntil([] { return NextLevelLoaded(FreeShoeLevel); }));
    EXPECT_EQ(m_spy->Count("NextFunnel"), 1);
}

TEST_F(MakeShoeLevel, AFailedVideoLeavesTheWearChoiceOpen)
{
    Launch(FreeShoeLevel);
    ASSERT_TRUE(m_game->PlayToFinalShow());
    ASSERT_TRUE(World().StepUntil([] { return LevelEndAnswers::IsOnScreen(Screen().m_throwItButton.Get()); }, 600));
    // Manual mode keeps the video pending until ResolveVideo, and it has to be set before the tap
    // that asks for the video. That lets the test see the request first and then answer it with a
    // failure.
    World().Sdk().SetVideoMode(EVideoMode::Manual);
    LevelEndAnswers::TapOnScreen(World(), Screen().m_useItButton->GetGameObject());
    ASSERT_TRUE(World().StepUntil([this] { return World().Sdk().PendingVideo().has_value(); }, 10));
    World().Sdk().ResolveVideo(false);
    World().Step(5);
    // None means no answer was recorded: after a failed video both wearing and throwing away must
    // remain open, and the dancer must not have the new shoes on.
    EXPECT_EQ(Screen().WearType(), EMakeShoeWearType::None);
    EXPECT_TRUE(LevelEndAnswers::IsOnScreen(Screen().m_throwItButton.Get())) << "the question stays";
    const int shoes = ItemManager::Instance()->GetItemDataById(Game().SelectedBandageId())->unlock_shoe_equip_id;
    EXPECT_NE(PlayerDataMgr::Instance()->GetSelectedItemId(EItemType::Shoe_Equip), shoes);
}
