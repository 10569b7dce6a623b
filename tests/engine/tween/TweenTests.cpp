/*
 * Steps a TestWorld frame by frame and checks what tweens write, when their callbacks run and what
 * ends them. A frame lasts 1/60 s, so 30 steps make half a second, and most expected numbers
 * follow from that. A tween made between steps advances for the first time in the next one, and it
 * ends by finishing, by Kill, or when an object it depends on is destroyed. Callbacks write to
 * locals or to the fixture's Recorder, which also serves as an owner for tweens.
 */
#include "TestWorld.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routine/Routine.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects callback names in the order they ran, and gives tweens a component to belong to.
class Recorder : public Component {
public:
    std::vector<std::string> calls;
};

// Members are built in the order they are declared, so world has to stay first: the object and its
// recorder are created in it.
class TweenFixture : public ::testing::Test {
protected:
    // The time scale is global, so a test that stops time must not leave it stopped for the next.
    void TearDown() override { Time::SetTimeScale(1.f); }

    TestWorld world;
    GameObject& object = GameObject::Create("Target");
    Recorder& recorder = object.AddComponent<Recorder>();
};

}  // namespace

TEST_F(TweenFixture, ValueFollowsItsEaseAtChosenTimes)
{
    struct Case {
        // Expected progress as a fraction of the way, at 0.25 s and 0.5 s of a one-second tween.
        // InQuad at a quarter is 0.25 squared, 0.0625. The Back eases go below 0 or above 1, so
        // results must not be clamped.
        Ease ease;
        float atQuarter;
        float atHalf;
    };
    const std::vector<Case> cases{
        {Ease::Linear, 0.25f, 0.5f},         {Ease::InSine, 0.0761205f, 0.2928932f},
        {Ease::OutSine, 0.3826834f, 0.7071068f}, {Ease::InOutSine, 0.1464466f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},      {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},     {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 0.578125f, 0.875f}, {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::InBack, -0.0641365f, -0.0876975f}, {Ease::OutBack, 0.8174011f, 1.0876975f},
        {Ease::InOutBack, -0.0996818f, 0.5f},
    };
    for (const Case& c : cases) {
        // Lies far outside anything an ease produces, so a setter that is never called shows up.
        float value = -100.f;
        Tween::Value(recorder, 0.f, 2.f, 1.f, [&value](float v) { value = v; }).SetEase(c.ease);
        world.Step(1);  // the first step comes one frame after the tween is made
        // 1 + 14 frames make 0.25 s, 15 more make 0.5 s and 30 more reach the end. Fractions are
        // doubled in the checks because the value runs from 0 to 2.
        world.Step(14);
        EXPECT_NEAR(value, 2.f * c.atQuarter, 1e-4f) << static_cast<int>(c.ease);
        world.Step(15);
        EXPECT_NEAR(value, 2.f * c.atHalf, 1e-4f) << static_cast<int>(c.ease);
        world.Step(30);
        EXPECT_FLOAT_EQ(value, 2.f) << static_cast<int>(c.ease);
        // Goes past the end before the next case puts a new tween on the same recorder.
        world.Step(5);
    }
}

TEST_F(TweenFixture, CustomCurveReplacesTheEase)
{
    float value = 0.f;
    // Rises to 1 at the midpoint and returns to 0, so the last value comes from the curve and not
    // from the tween's target of 1.
    const AnimationCurve curve({{0.f, 0.f, 0.f, 0.f}, {0.5f, 1.f, 0.f, 0.f}, {1.f, 0.f, 0.f, 0.f}});
    Tween::Value(recorder, 0.f, 1.f, 1.f, [&value](float v) { value = v; }).SetEase(curve);
    world.Step(30);
    EXPECT_NEAR(value, 1.f, 1e-4f);
    world.Step(30);
    EXPECT_NEAR(value, 0.f, 1e-4f) << "a curve may end anywhere";
}

TEST_F(TweenFixture, TakesItsFirstStepTheFrameAfterItIsMadeAndCompletesInOrder)
{
    GameObject& mover = GameObject::Create("Mover");
    Tween::LocalMove(mover.GetTransform(), glm::vec3(10.f, 0.f, 0.f), 0.5f)
        .SetEase(Ease::Linear)
        .OnUpdate([this] { recorder.calls.push_back("update"); })
        .OnComplete([this] { recorder.calls.push_back("complete@" + std::to_string(Time::FrameCount())); })
        .OnKill([this] { recorder.calls.push_back("kill"); });
    // Making the tween writes nothing yet.
    EXPECT_FLOAT_EQ(mover.GetTransform().GetLocalPosition().x, 0.f);
    world.Step();
    // Half a second is 30 frames, so one frame covers a thirtieth of the distance.
    EXPECT_NEAR(mover.GetTransform().GetLocalPosition().x, 10.f / 30.f, 1e-4f);
    world.Step(29);
    EXPECT_FLOAT_EQ(mover.GetTransform().GetLocalPosition().x, 10.f);
    // 30 updates, then complete, then kill. The final frame still reports its update before the
    // tween completes.
    ASSERT_EQ(recorder.calls.size(), 32u);
    EXPECT_EQ(recorder.calls[30], "complete@30");
    EXPECT_EQ(recorder.calls[31], "kill");
}

TEST_F(TweenFixture, ReadsTheStartValueWhenTheDelayEnds)
{
    GameObject& mover = GameObject::Create("Mover");
    Tween::MoveY(mover.GetTransform(), 10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    world.Step(10);
    mover.GetTransform().SetPosition({0.f, 4.f, 0.f});  // moved during the delay
    // 10 + 20 frames use up the 0.5 s delay exactly, so the start is read here as 4.
    world.Step(20);
    EXPECT_FLOAT_EQ(mover.GetTransform().GetPosition().y, 4.f) << "the delay just ended";
    world.Step(30);
    // Halfway from 4 to 10 is 7. A start read when the tween was made would have been 0 and given
    // 5.
    EXPECT_NEAR(mover.GetTransform().GetPosition().y, 7.f, 1e-3f);
}

TEST_F(TweenFixture, OwnerDestroyedMidwayNeverCallsBack)
{
    GameObject& ownerObject = GameObject::Create("Owner");
    auto& owner = ownerObject.AddComponent<Recorder>();
    int updates = 0;
    bool completed = false;
    bool killed = false;
    // Three ways to depend on one object: a component as owner of a value tween, the same
    // component as owner of a delayed call, and the object's transform as target.
    Tween tween = Tween::Value(owner, 0.f, 1.f, 1.f, [&updates](float) { ++updates; })
                      .OnComplete([&completed] { completed = true; })
                      .OnKill([&killed] { killed = true; });
    Tween delayed = Tween::DelayedCall(owner, 0.5f, [&completed] { completed = true; });
    Tween scale = Tween::Scale(ownerObject.GetTransform(), 3.f, 1.f).OnComplete([&completed] { completed = true; });
    world.Step(20);
    Object::Destroy(ownerObject);
    world.Step();  // the destroy lands at the end of this frame
    // Counted after the frame in which the destruction happens, since updates may still run during
    // it.
    const int updatesBefore = updates;
    // The tween must still be midway, otherwise the silence that follows would prove nothing.
    ASSERT_LT(updatesBefore, 30);
    world.Step(90);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_FALSE(completed);
    // An owner's death is quieter than a normal end: not even OnKill runs. The Tween handles can
    // still be asked and report inactive.
    EXPECT_FALSE(killed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_FALSE(scale.IsActive());
}

TEST_F(TweenFixture, SecondOwnerEndsTheTweenToo)
{
    GameObject& mover = GameObject::Create("Mover");
    GameObject& other = GameObject::Create("Other");
    bool completed = false;
    // The mover stays alive throughout, so only the added owner can end this tween.
    Tween::Move(mover.GetTransform(), glm::vec3(1.f), 0.2f).SetOwner(other).OnComplete([&] { completed = true; });
    Object::Destroy(other);
    world.Step();
    // Taken after the frame in which the owner goes. A surviving tween would finish its 12 frames
    // within the next 30 and move the object on.
    const glm::vec3 whenOwnerDied = mover.GetTransform().GetPosition();
    world.Step(30);
    EXPECT_FALSE(completed);
    EXPECT_EQ(mover.GetTransform().GetPosition(), whenOwnerDied);
}

TEST_F(TweenFixture, IgnoreTimeScaleRunsAtTimeScaleZero)
{
    float scaled = 0.f;
    float unscaled = 0.f;
    Tween::Value(recorder, 0.f, 1.f, 0.5f, [&scaled](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tween::Value(recorder, 0.f, 1.f, 0.5f, [&unscaled](float v) { unscaled = v; })
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();
    bool delayedRan = false;
    Tween::DelayedCall(recorder, 0.25f, [&delayedRan] { delayedRan = true; }).SetIgnoreTimeScale();
    // Set after the tweens are made, so the scale has to be applied while they run. The 30 frames
    // then cover 0.5 s of unscaled time and none of scaled time.
    Time::SetTimeScale(0.f);
    world.Step(30);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 1.f);
    EXPECT_TRUE(delayedRan);
}

TEST_F(TweenFixture, LoopsRestartOrGoBackAndForth)
{
    struct Case {
        ELoopType type;
        int loops;
        float atOneAndAQuarter;  // seconds into a 1 s linear tween from 0 to 1
        float atEnd;
    };
    // At 1.25 s, Restart is a quarter into its second pass, while Yoyo is a quarter of the way
    // back, at 0.75. An even number of Yoyo passes ends at the start value and an odd number at
    // the target.
    for (const Case& c : std::vector<Case>{{ELoopType::Restart, 2, 0.25f, 1.f},
                                           {ELoopType::Yoyo, 2, 0.75f, 0.f},
                                           {ELoopType::Yoyo, 3, 0.75f, 1.f}}) {
        float value = -1.f;
        Tween::Value(recorder, 0.f, 1.f, 1.f, [&value](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type);
        // 75 frames, which is 1.25 s.
        world.Step(1 + 74);
        EXPECT_NEAR(value, c.atOneAndAQuarter, 1e-4f) << c.loops;
        // Runs well past the end of each case, so the last value must also hold.
        world.Step(60 * c.loops);
        EXPECT_FLOAT_EQ(value, c.atEnd) << c.loops;
    }
}

TEST_F(TweenFixture, EndlessLoopRunsUntilKilled)
{
    int completes = 0;
    // A loop count of -1 means no end. The 600 frames below hold 100 passes of 0.1 s, and
    // OnComplete must not run after any of them, nor when the tween is killed.
    Tween pulse = Tween::Scale(object.GetTransform(), 2.f, 0.1f).SetLoops(-1, ELoopType::Yoyo).OnComplete([&] {
        ++completes;
    });
    world.Step(600);
    EXPECT_TRUE(pulse.IsActive());
    // Kill returns how many tweens it ended.
    EXPECT_EQ(Tween::Kill(object), 1);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenFixture, KillByTargetMatchesTargetsOwnersAndTheComponentsObject)
{
    GameObject& other = GameObject::Create("Other");
    // The first three belong to object through its transform or its recorder. The next moves a
    // different object but is owned by the recorder, and the last has no link to object at all.
    Tween move = Tween::Move(object.GetTransform(), glm::vec3(5.f), 1.f);
    Tween value = Tween::Value(recorder, 0.f, 1.f, 1.f, [](float) {});
    Tween delayed = Tween::DelayedCall(recorder, 1.f, [] {});
    Tween owned = Tween::Move(other.GetTransform(), glm::vec3(1.f), 1.f).SetOwner(recorder);
    Tween untouched = Tween::Move(other.GetTransform(), glm::vec3(2.f), 1.f);
    EXPECT_TRUE(Tween::IsTweening(object));
    // Passing the recorder also reaches the tween on the object's transform, which makes four.
    EXPECT_EQ(Tween::Kill(recorder), 4) << "a component stands for its object";
    EXPECT_FALSE(Tween::IsTweening(object));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_FALSE(owned.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_TRUE(Tween::IsTweening(other));
}

TEST_F(TweenFixture, KillWithCompleteJumpsToTheEnd)
{
    bool completed = false;
    Tween tween = Tween::LocalMove(object.GetTransform(), glm::vec3(0.f, 3.f, 0.f), 1.f).SetDelay(1.f).OnComplete([&] {
        completed = true;
    });
    world.Step(5);
    // Only 5 of the 60 delay frames have passed, so the end value is written and OnComplete runs
    // inside this call, though the tween had not begun to move.
    tween.Kill(true);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(object.GetTransform().GetLocalPosition().y, 3.f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenFixture, DelayedCallRunsAfterItsDelay)
{
    int ranAt = -1;
    Tween::DelayedCall(recorder, 0.5f, [&ranAt] { ranAt = static_cast<int>(Time::FrameCount()); });
    // Ten frames more than needed, so a late call would be recorded with its wrong frame number,
    // and -1 means it never came.
    world.Step(40);
    EXPECT_EQ(ranAt, 30);
}

TEST_F(TweenFixture, CallbacksMayStartAndKillTweens)
{
    // Declared before it is assigned so that the callback can capture it and kill the very tween
    // that is running it.
    Tween first;
    int secondValues = 0;
    first = Tween::DelayedCall(recorder, 0.1f, [&] {
        Tween::Value(recorder, 0.f, 1.f, 0.1f, [&secondValues](float) { ++secondValues; });
        first.Kill();
    });
    // 0.1 s is 6 frames, so the callback runs in the last of these and the tween it makes has had
    // no step yet.
    world.Step(6);
    EXPECT_EQ(secondValues, 0) << "a tween made in a callback starts next frame";
    world.Step(6);
    // Frames 7 to 12 give the new tween its six values. Killing the first one did not disturb it.
    EXPECT_EQ(secondValues, 6);
}

TEST_F(TweenFixture, PausedTweenHoldsItsValue)
{
    float value = 0.f;
    Tween tween = Tween::Value(recorder, 0.f, 1.f, 1.f, [&value](float v) { value = v; }).SetEase(Ease::Linear);
    // One frame past the middle of the tween's 60.
    world.Step(31);
    tween.Pause();
    const float held = value;
    world.Step(60);
    EXPECT_FLOAT_EQ(value, held);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // 31 + 30 frames are enough to finish only if progress resumes from where it was paused. The
    // 60 paused frames do not count.
    world.Step(30);
    EXPECT_FLOAT_EQ(value, 1.f);
}

TEST_F(TweenFixture, ThrowingCallbackIsLoggedAndTheTweenStillEnds)
{
    bool killed = false;
    // The exception must not leave world.Step. It is logged under OnComplete, where a delayed
    // call's callback is reported, and OnKill still follows.
    Tween::DelayedCall(recorder, 0.f, [] { throw std::runtime_error("boom"); }).OnKill([&] { killed = true; });
    world.Step(2);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "Tween->OnComplete: boom"));
    EXPECT_TRUE(killed);
}

namespace {
class Waiter : public Component {
public:
    int resumedAt = -1;
    // The tween is taken by value, so the handle is stored with the suspended routine and outlives
    // the temporary passed by the caller.
    Routine WaitFor(Tween tween)
    {
        co_await tween;
        resumedAt = static_cast<int>(Time::FrameCount());
    }
};
}  // namespace

TEST_F(TweenFixture, RoutineWaitsForATween)
{
    auto& waiter = object.AddComponent<Waiter>();
    waiter.StartRoutine(waiter.WaitFor(Tween::Value(recorder, 0.f, 1.f, 0.25f, [](float) {})));
    world.Step(20);
    EXPECT_EQ(waiter.resumedAt, 16) << "completed in frame 15, seen by the routine phase of the next";
}

namespace {
void BuildEmpty(BuildContext& ctx) { ctx.Create("Root"); }
}  // namespace

TEST_F(TweenFixture, UnownedDelayedCallSurvivesSceneLoads)
{
    SceneRegistry::Register("A", &BuildEmpty);
    SceneRegistry::Register("B", &BuildEmpty);
    SceneManager::LoadScene("A");
    GameObject& inScene = GameObject::Create("InScene");
    bool ownedRan = false;
    bool unownedRan = false;
    // Tied to an object of scene A, which goes when B replaces it. The call below has no owner, so
    // nothing in a scene can end it.
    Tween::DelayedCall(inScene, 0.5f, [&ownedRan] { ownedRan = true; });
    Tween::DelayedCall(0.5f, [&unownedRan] { unownedRan = true; });
    world.Step(5);
    SceneManager::LoadScene("B");
    // 5 + 40 frames exceed the 30 that both calls wait, so the owned one had its chance to run and
    // did not.
    world.Step(40);
    EXPECT_FALSE(ownedRan);
    EXPECT_TRUE(unownedRan);
    // TweenFixture's TearDown resets only the time scale, so the scenes are removed here.
    SceneRegistry::Clear();
}

TEST_F(TweenFixture, InterfaceTweensMoveFadeAndColour)
{
    GameObject& panel = GameObject::CreateUI("Panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& image = panel.AddComponent<Image>();
    RectTransform& rect = *panel.GetRectTransform();
    Tween::Fade(group, 0.f, 0.5f).SetEase(Ease::Linear);
    Tween::Fade(image, 0.5f, 0.5f).SetEase(Ease::Linear);
    // Delayed by 0.5 s so that it begins when the fade of the same image is over and the two do
    // not write alpha together.
    Tween::Color(image, Color(1.f, 0.f, 0.f, 0.5f), 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    Tween::AnchorPosY(rect, 100.f, 0.5f).SetEase(Ease::Linear);
    // Halfway through the first three tweens: group alpha 1 to 0 is at 0.5, image alpha 1 to 0.5
    // is at 0.75, and y is at 50.
    world.Step(15);
    EXPECT_NEAR(group.GetAlpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(image.GetColor().a, 0.75f, 1e-4f);
    EXPECT_NEAR(rect.GetAnchoredPosition().y, 50.f, 1e-3f);
    world.Step(45);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.f);
    // 30 frames into the delayed tween, green is halfway from 1 to 0.
    EXPECT_NEAR(image.GetColor().g, 0.5f, 1e-4f) << "the colour tween starts from the faded colour";
    Handle<Image> gone(image);
    // Removes the image alone while the panel stays, with half a second of the colour tween left
    // to run.
    Object::Destroy(image);
    world.Step(60);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(Tween::IsTweening(panel)) << "the colour tween ended with its graphic";
}
