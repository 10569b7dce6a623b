/*
 * Checks how haptic requests on a component, the player's stored on/off switch and the haptics
 * package act on each other. Requests go through Vibration to the package, whose recorder counts
 * what was played and stopped, so the tests read results there instead of on a device. Time moves
 * only when a test steps its world, in frames of 1/60 s, which makes the interval arithmetic
 * exact. The switch has to be bound to the package first, and again after a relaunch, before the
 * two follow each other.
 */
#include "support/TestWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "sdk/haptics/Haptics.h"
#include "services/haptics/Vibration.h"
#include "services/haptics/VibrationSwitch.h"

#include <gtest/gtest.h>

namespace {

class VibrationTest : public ::testing::Test {
protected:
    // The member m_world is built before this body runs, so the binding is made inside a live
    // world.
    VibrationTest() { VibrationSwitch::BindHaptics(); }

    Vibration& MakeVibration() { return GameObject::Create("Vibration").AddComponent<Vibration>(); }
    int Felt(EHapticType type) const { return ::Haptics::Recorder().Count(type); }

    TestWorld m_world;
};

}  // namespace

TEST_F(VibrationTest, TheSwitchIsOnForAFreshInstallAndIsStoredAsOneWhenOff)
{
    EXPECT_TRUE(VibrationSwitch::IsVibrate());
    // Relies on no earlier write in this world: a getter that stored its default would fail here.
    EXPECT_FALSE(Prefs::HasKey(VibrationSwitch::GAME_VIBRAT)) << "reading does not store";
    VibrationSwitch::SetIsVibrate(false);
    // The stored value is inverted: 1 means off and 0 means on. The fallback of -1 tells a missing
    // key apart from both.
    EXPECT_EQ(Prefs::GetInt(VibrationSwitch::GAME_VIBRAT, -1), 1);
    EXPECT_FALSE(::Haptics::IsActive());
    VibrationSwitch::SetIsVibrate(true);
    EXPECT_EQ(Prefs::GetInt(VibrationSwitch::GAME_VIBRAT, -1), 0);
    EXPECT_TRUE(::Haptics::IsActive());
}

TEST(VibrationSwitch, TheStoredSwitchSilencesEveryHapticOfThePackageAfterARelaunch)
{
    TestWorldOptions options;
    // Prefs have to outlive the relaunch, hence a world of its own with file-backed prefs instead
    // of the fixture.
    options.filePrefs = true;
    TestWorld world(options);
    VibrationSwitch::BindHaptics();
    VibrationSwitch::SetIsVibrate(false);
    world.Step();
    world.QuitAndRelaunch();
    VibrationSwitch::BindHaptics();
    // An assertion that ends the test, because the silence checked below proves nothing unless the
    // stored 1 survived.
    ASSERT_EQ(Prefs::GetInt(VibrationSwitch::GAME_VIBRAT), 1);
    EXPECT_FALSE(VibrationSwitch::IsVibrate());

    Vibration& vibration = GameObject::Create("Vibration").AddComponent<Vibration>();
    ::Haptics::Play(EHapticType::Heavy);
    vibration.VibrateOnce(EHapticType::Medium);
    vibration.VibrateInUpdate(EHapticType::Light, 0.f);
    // At 0.1 s per repeat, the second stepped below would leave several records if the repetition
    // had started.
    vibration.VibrateContinuous(EHapticType::Rigid, 0.1f);
    world.StepSeconds(1.f);
    EXPECT_TRUE(::Haptics::Recorder().Records().empty());
    EXPECT_FALSE(vibration.IsContinuous()) << "nothing starts while haptics are off";

    ::Haptics::SetActive(true);  // the package writes the player's switch
    EXPECT_EQ(Prefs::GetInt(VibrationSwitch::GAME_VIBRAT), 0);
    vibration.VibrateOnce(EHapticType::Medium);
    EXPECT_EQ(::Haptics::Recorder().Count(EHapticType::Medium), 1);
}

TEST_F(VibrationTest, AContinuousHapticStartsOnTheNextFrameThenRepeatsAtItsInterval)
{
    Vibration& vibration = MakeVibration();
    m_world.Step();
    vibration.VibrateContinuous(EHapticType::Rigid, 0.29f);
    // The request itself plays nothing; the first pulse comes with the next frame.
    EXPECT_EQ(Felt(EHapticType::Rigid), 0);
    m_world.Step();
    EXPECT_EQ(Felt(EHapticType::Rigid), 1);
    m_world.Step(17);  // 0.283 s of frame time
    EXPECT_EQ(Felt(EHapticType::Rigid), 1);
    m_world.Step();    // 0.3 s
    EXPECT_EQ(Felt(EHapticType::Rigid), 2);
    // 54 frames are 0.9 s, enough for three more repeats of 18 frames each: 2 + 3 = 5.
    m_world.Step(18 * 3);
    EXPECT_EQ(Felt(EHapticType::Rigid), 5);

    vibration.StopVibrateContinuous();
    EXPECT_EQ(::Haptics::Recorder().StopCount(), 1);
    m_world.StepSeconds(2.f);
    EXPECT_EQ(Felt(EHapticType::Rigid), 5);
}

TEST_F(VibrationTest, StoppingWhileHapticsAreOffKeepsTheRepetitionFromComingBack)
{
    Vibration& vibration = MakeVibration();
    vibration.VibrateContinuous(EHapticType::Rigid, 0.3f);
    m_world.Step();
    ASSERT_EQ(Felt(EHapticType::Rigid), 1);

    VibrationSwitch::SetIsVibrate(false);
    vibration.StopVibrateContinuous();
    EXPECT_EQ(::Haptics::Recorder().StopCount(), 1) << "the package stops while inactive";
    VibrationSwitch::SetIsVibrate(true);
    // Two seconds would hold about six repeats of 0.3 s, so a repetition that had only been muted
    // would show up in the count.
    m_world.StepSeconds(2.f);
    EXPECT_EQ(Felt(EHapticType::Rigid), 1);
    EXPECT_FALSE(vibration.IsContinuous());
}

TEST_F(VibrationTest, AThrottledHapticPlaysOnlyWhenMoreThanItsIntervalOfGameTimePassed)
{
    Vibration& vibration = MakeVibration();
    // Half a second of game time passes first, so the first request is not held back.
    m_world.Step(30);
    struct Case {
        int framesBefore;
        int felt;
    };
    // Asked with an interval of 0.2 s after the given frames of 1/60 s.
    for (const Case& c : std::vector<Case>{{0, 1}, {0, 1}, {6, 1}, {7, 2}, {13, 3}, {11, 3}}) {
        m_world.Step(c.framesBefore);
        vibration.VibrateInUpdate(EHapticType::Light, 0.2f);
        EXPECT_EQ(Felt(EHapticType::Light), c.felt) << "at frame " << Time::FrameCount();
    }
}

TEST_F(VibrationTest, TheInstanceIsTheLatestLiveComponentAndNoneOnceDestroyed)
{
    EXPECT_EQ(Vibration::Instance(), nullptr);
    Vibration& first = MakeVibration();
    EXPECT_EQ(Vibration::Instance(), &first);
    Vibration& second = MakeVibration();
    EXPECT_EQ(Vibration::Instance(), &second);
    // Destruction is complete only after the following step, so the instance is read after it.
    Object::Destroy(first.GetGameObject());
    m_world.Step();
    EXPECT_EQ(Vibration::Instance(), &second) << "an older component leaves the newer one in place";
    Object::Destroy(second.GetGameObject());
    m_world.Step();
    EXPECT_EQ(Vibration::Instance(), nullptr);
}
