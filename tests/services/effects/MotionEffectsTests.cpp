/*
 * Runs small motion components on one object and compares its scale, position or rotation with
 * values worked out by hand after a given number of frames. The world steps at 60 frames a second,
 * so 30 frames are half a second. The Add helper sets the fields while the object is inactive,
 * then activates it, and the frames are counted from there. The sine wave is also checked alone,
 * without a world.
 */
#include "MathAssertions.h"
#include "TestWorld.h"
#include "engine/math/Quat.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "services/effects/AutoRotate.h"
#include "services/effects/GoalAnim.h"
#include "services/effects/ObjScaleEffect.h"
#include "services/effects/RotationXYZ.h"
#include "services/effects/ScaleIdleEffect.h"
#include "services/effects/SinMove.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class EffectFixture : public ::testing::Test {
protected:
    TestWorld world;
    GameObject& object = GameObject::Create("Effect");

    // Adds T with its fields set before it wakes, as a scene would.
    template <class T, class Setup>
    T& Add(Setup setup)
    {
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        setup(component);
        object.SetActive(true);
        return component;
    }
    float ScaleX() const { return object.GetTransform().GetLocalScale().x; }
};

}  // namespace

TEST_F(EffectFixture, ScaleIdleEffectWithTheDefaultsPulsesOnce)
{
    Add<ScaleIdleEffect>([](ScaleIdleEffect&) {});
    world.Step(31);  // started in frame 1, grows over the next 30 frames
    EXPECT_NEAR(ScaleX(), 1.15f, 1e-4f);
    world.Step(15);
    // Growing and shrinking take 30 frames each, so 15 frames into the way back half of the extra
    // 0.15 is left: 1 + 0.075.
    EXPECT_NEAR(ScaleX(), 1.075f, 1e-3f) << "half way back with the linear default curve";
    world.Step(15);
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);
    world.Step(180);
    EXPECT_FALSE(Tween::IsTweening(object)) << "no loop: one pulse only";
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);
}

TEST_F(EffectFixture, ScaleIdleEffectLoopsAfterItsTurnTime)
{
    Add<ScaleIdleEffect>([](ScaleIdleEffect& e) {
        e.loop = true;
        e.turnTime = 0.5f;
    });
    world.Step(61);
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);
    // The first pulse ends at frame 61. The pause of 0.5 s takes 30 frames and the next growth
    // about 31, which puts the top near frame 122. One frame changes the scale by 0.15 / 30 =
    // 0.005, so the tolerance of 0.01 allows for a slip of a frame.
    world.Step(31 + 30);
    EXPECT_NEAR(ScaleX(), 1.15f, 1e-2f) << "the second pulse came after the pause";
}

TEST_F(EffectFixture, ObjScaleEffectRunsItsStepsEveryCycle)
{
    Add<ObjScaleEffect>([](ObjScaleEffect& e) {
        e.CyclingTime = 0.5f;
        e.maxScale = 2.f;
        e.minScale = 0.5f;
        e.toMaxStateTime = 0.25f;
        e.toMinStateTime = 0.25f;
        e.toOriginalStateTime = 0.25f;
        e.theSecondScale = true;
        e.bulingScale = 1.5f;
        e.tobulingStateTime = 0.25f;
        e.toSecondOriginalStateTime = 0.25f;
    });
    std::vector<float> peaks;
    float last = 1.f;
    bool rising = false;
    // Five steps of 0.25 s make 75 frames, so 200 frames are enough to reach the first peak of the
    // second cycle.
    for (int frame = 0; frame < 200; ++frame) {
        world.Step();
        const float now = ScaleX();
        // A peak is noted on the first falling frame after a rise, with the value of the frame
        // before. A frame of equal scale clears the rising flag, so a top that was held would not
        // be noted.
        if (rising && now < last) {
            peaks.push_back(last);
        }
        rising = now > last;
        last = now;
    }
    ASSERT_GE(peaks.size(), 3u);
    EXPECT_NEAR(peaks[0], 2.f, 1e-4f);
    EXPECT_NEAR(peaks[1], 1.5f, 1e-4f) << "the second pulse";
    EXPECT_NEAR(peaks[2], 2.f, 1e-4f) << "the next cycle";
}

TEST_F(EffectFixture, GoalAnimPulsesWhileEnabledAndStopsWhenDisabled)
{
    auto& goal = Add<GoalAnim>([](GoalAnim& g) {
        // The time of 1 s covers the whole cycle, so the scale reaches 0.5 after 30 frames and is
        // back at 1 after 60.
        g.minScale = 0.5f;
        g.time = 1.f;
    });
    world.Step(30);
    EXPECT_NEAR(ScaleX(), 0.5f, 1e-4f) << "down in half a cycle";
    world.Step(30);
    EXPECT_NEAR(ScaleX(), 1.f, 1e-4f) << "and up again in the other half";
    goal.SetEnabled(false);
    // A pulse already under way may run to its end after the disable, so the scale is given 60
    // frames to settle before it is compared.
    world.Step(60);
    const float settled = ScaleX();
    world.Step(60);
    EXPECT_FLOAT_EQ(ScaleX(), settled) << "no new pulse once disabled";
    goal.SetEnabled(true);
    world.Step(60);
    EXPECT_NEAR(ScaleX(), 1.f, 1e-4f) << "pulsing again from the enable";
    world.Step(30);
    EXPECT_NEAR(ScaleX(), 0.5f, 1e-4f);
}

TEST(SinMove, WaveIsAPlainSineWithoutFlatnessAndPeaksAtOneWithIt)
{
    struct Case {
        float x;
        float plain;
        float flat2;
    };
    // The last column agrees with s * sqrt((1 + 4) / (1 + 4 * s * s)), where s is the sine and 4
    // is the flatness squared. For s = 0.5 that is 0.5 * sqrt(2.5) = 0.79057, while 0, 1 and -1
    // stay as they are and the sign is kept.
    for (const Case& c : std::vector<Case>{{0.f, 0.f, 0.f},
                                           {0.5235988f, 0.5f, 0.7905694f},
                                           {1.5707964f, 1.f, 1.f},
                                           {-1.5707964f, -1.f, -1.f},
                                           {3.6651914f, -0.5f, -0.7905694f}}) {
        EXPECT_NEAR(SinMove::Wave(c.x, 0), c.plain, 1e-5f) << c.x;
        EXPECT_NEAR(SinMove::Wave(c.x, 2), c.flat2, 1e-5f) << c.x;
    }
}

TEST_F(EffectFixture, SinMoveOffsetsFromTheStartAfterEveryFrame)
{
    object.GetTransform().SetLocalPosition({1.f, 2.f, 3.f});
    Add<SinMove>([](SinMove& m) {
        m.amount = {10.f, 0.f, 0.f};
        m.speed = {1.f, 1.f, 1.f};
        m.flatness = 0;
        m.valueOffset = {0.f, 0.f, 5.f};
    });
    world.Step(30);
    // The phase follows the game time and not the time since the component was enabled, so the
    // expected value uses the same clock. Y has no amount and stays at 2; z is 3 plus the constant
    // offset of 5.
    const float t = static_cast<float>(Time::GetTime());
    EXPECT_TRUE(VectorsNear(object.GetTransform().GetLocalPosition(), {1.f + 10.f * std::sin(t), 2.f, 8.f}));
}

TEST_F(EffectFixture, SinMoveMovesInterfaceElementsByTheirAnchoredPosition)
{
    GameObject& element = GameObject::CreateUI("Element");
    RectTransform& rect = *element.GetRectTransform();
    rect.SetAnchoredPosition({5.f, 5.f});
    element.SetActive(false);
    auto& move = element.AddComponent<SinMove>();
    move.amount = {0.f, 4.f, 0.f};
    // With a speed of zero the phase stays at this quarter turn, where the sine is 1, so y is 5 +
    // 4 = 9 whatever the time.
    move.offset = {0.f, 1.5707964f, 0.f};
    move.speed = {0.f, 0.f, 0.f};
    element.SetActive(true);
    world.Step();
    EXPECT_NEAR(rect.GetAnchoredPosition().y, 9.f, 1e-4f);
    EXPECT_NEAR(rect.GetAnchoredPosition().x, 5.f, 1e-4f);
}

TEST_F(EffectFixture, AutoRotateWithEveryAxisTurnsAboutZOnly)
{
    Add<AutoRotate>([](AutoRotate& r) {
        r.speed = 60.f;
        // All three flags together are a special case that turns about z alone: 60 degrees a
        // second for half a second gives 30 about z and nothing about x or y.
        r.m_Rotate_X = r.m_Rotate_Y = r.m_Rotate_Z = true;
    });
    world.Step(30);
    EXPECT_TRUE(SameRotation(object.GetTransform().GetLocalRotation(), Quat::Euler(0.f, 0.f, 30.f)));
}

TEST_F(EffectFixture, AutoRotateTurnsAboutEachChosenAxis)
{
    Add<AutoRotate>([](AutoRotate& r) {
        r.speed = 60.f;
        r.m_Rotate_Y = true;
    });
    world.Step(30);
    EXPECT_TRUE(SameRotation(object.GetTransform().GetLocalRotation(), Quat::Euler(0.f, 30.f, 0.f)));
}

TEST_F(EffectFixture, RotationXyzTurnsByItsRateInItsOwnSpace)
{
    // A rate of 1 has to add up to 60 degrees over 60 frames, which is one degree a frame and not
    // one degree a second.
    Add<RotationXYZ>([](RotationXYZ& r) { r.rot = {0.f, 0.f, 1.f}; });
    world.Step(60);
    EXPECT_TRUE(SameRotation(object.GetTransform().GetLocalRotation(), Quat::Euler(0.f, 0.f, 60.f)));
}
