/*
 * Queues coroutines on a CorontineHandler and checks when each one runs, what stops or holds a
 * pass, and when the end callback fires. The routines belong to a component that writes a
 * frame-stamped line for each event, so one comparison covers both order and timing. Each test
 * fills the queue, starts a pass, moves the world on by whole frames and then reads the trace. The
 * handler comes from the manager's pool, and giving it back in the middle of a pass is covered
 * too.
 */
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "framework/Corontine/CorontineMgr.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Nuvo::Core;

namespace {

// The object whose routines are queued; its trace shows what ran and when.
class Album : public Component {
public:
    std::vector<std::string> trace;

    // The name is taken by value because a coroutine copies its parameters into its own frame. A
    // reference could dangle once the routine resumes in a later frame.
    Routine Load(std::string name, int frames)
    {
        Note(name + " start");
        co_await WaitFrames(frames);
        Note(name + " end");
    }
    Routine Instant(std::string name)
    {
        Note(name);
        // The co_return makes this a coroutine although it waits for nothing, so it finishes in
        // the frame it starts.
        co_return;
    }
    Routine Fails()
    {
        co_await WaitFrame();
        throw std::runtime_error("photo missing");
    }
    // Returns the handler that is running this very routine. The routine is then stopped at its
    // wait, so the last note must not appear in the trace.
    Routine GivesBack(Handle<CorontineHandler> handler)
    {
        Note("give back");
        CorontineMgr::Instance()->RemoveCorontineHandler(handler);
        co_await WaitFrame();
        Note("never");
    }
    void Note(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::FrameCount())); }
};

class CorontineHandlerTest : public ::testing::Test {
protected:
    // Members are built in this order: the world has to exist before the album and the handler are
    // made in it, and it is destroyed after the other members.
    TestWorld world;
    Album& album = GameObject::Create("Album").AddComponent<Album>();
    CorontineHandler& handler = CorontineMgr::Instance()->GenCorontineHandler();
    int ends = 0;

    void StartCounting()
    {
        // Inside the callback End() and IsRunning() are both true. IsRunning() turns false only
        // after the callback has returned.
        handler.CorontineStart(album, [this] {
            ++ends;
            EXPECT_TRUE(handler.End());
            EXPECT_TRUE(handler.IsRunning()) << "the end callback runs before the pass is over";
        });
    }
};

TEST_F(CorontineHandlerTest, RoutinesRunOneAfterAnotherThenTheEndCallbackOnce)
{
    // The start call runs "a" up to its wait in frame 0, and two frames later it ends. "b" needs
    // no frame, so "b" and the start of "c" share frame 2, and "c" ends in frame 3.
    handler.PushIEnumerator(album.Load("a", 2), album);
    std::vector<Routine> more;
    more.push_back(album.Instant("b"));
    more.push_back(album.Load("c", 1));
    handler.PushIEnumerator(std::move(more), album);
    StartCounting();
    EXPECT_TRUE(handler.IsRunning());
    EXPECT_FALSE(handler.End());

    world.Step(5);
    EXPECT_EQ(album.trace, (std::vector<std::string>{"a start@0", "a end@2", "b@2", "c start@2", "c end@3"}))
        << "each routine starts in the step its predecessor ends";
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(handler.IsRunning());
    EXPECT_TRUE(handler.End());
}

// With nothing queued the callback runs inside the start call, so the count is 1 before any step.
TEST_F(CorontineHandlerTest, AnEmptyQueueEndsWithinTheStartCall)
{
    StartCounting();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(handler.IsRunning());
}

TEST_F(CorontineHandlerTest, QueueEditsAreIgnoredDuringAPass)
{
    Routine removable = album.Load("removed", 1);
    // The id is read before the move, because the routine is handed over to the queue on the next
    // line.
    const Routine::CoHandle removableId = removable.GetCoHandle();
    handler.PushIEnumerator(std::move(removable));
    handler.PushIEnumerator(album.Load("a", 1));
    handler.RemoveIEnumerator(removableId);
    handler.CorontineStart();

    // The pass has begun, so "late" is not queued and the clear does not cut off "a", which still
    // ends in frame 1.
    handler.PushIEnumerator(album.Instant("late"));
    handler.ClearEnumerator();
    world.Step(3);
    EXPECT_EQ(album.trace, (std::vector<std::string>{"a start@0", "a end@1"}));
}

TEST_F(CorontineHandlerTest, PauseHoldsTheNextRoutineButNotTheRunningOne)
{
    handler.PushIEnumerator(album.Load("a", 2));
    handler.PushIEnumerator(album.Load("b", 1));
    handler.CorontineStart();
    handler.CorontinePause(true);
    world.Step(6);
    EXPECT_EQ(album.trace, (std::vector<std::string>{"a start@0", "a end@2"}));

    // Frame 6 is over when the pause is lifted. "b" starts in frame 7, waits one frame and ends in
    // frame 8.
    handler.CorontinePause(false);
    world.Step(3);
    EXPECT_EQ(album.trace.back(), "b end@8");
}

TEST_F(CorontineHandlerTest, StopKeepsTheRestOfTheQueueAndCallsNoCallback)
{
    handler.PushIEnumerator(album.Load("a", 3));
    handler.PushIEnumerator(album.Load("b", 1));
    StartCounting();
    world.Step();
    // "a" is suspended at its wait and has already left the queue. The next start therefore begins
    // with "b", at once and in frame 6.
    handler.CorontineStop();
    EXPECT_FALSE(handler.IsRunning());
    EXPECT_TRUE(handler.End());
    world.Step(5);
    EXPECT_EQ(album.trace, (std::vector<std::string>{"a start@0"}));
    EXPECT_EQ(ends, 0);

    handler.CorontineStart();
    EXPECT_EQ(album.trace.back(), "b start@6") << "the rest of the queue stayed";
}

TEST_F(CorontineHandlerTest, AQueueSurvivesItsRoutineGivingItBack)
{
    handler.PushIEnumerator(album.GivesBack(handler), album);
    handler.PushIEnumerator(album.Load("after", 1), album);
    handler.CorontineStart();
    world.Step(3);
    EXPECT_EQ(album.trace, (std::vector<std::string>{"give back@0"}));
    EXPECT_FALSE(handler.IsRunning());

    CorontineHandler& again = CorontineMgr::Instance()->GenCorontineHandler();
    EXPECT_EQ(&again, &handler) << "reset and handed out again";
    again.PushIEnumerator(album.Load("reused", 1));
    again.CorontineStart();
    world.Step();
    EXPECT_EQ(album.trace.back(), "reused end@4");
}

TEST_F(CorontineHandlerTest, GivingTheHandlerBackFromItsEndCallbackIsSafe)
{
    handler.PushIEnumerator(album.Load("a", 1));
    // The callback captures its own copy of the handle and needs nothing from the fixture to
    // return the handler.
    const Handle<CorontineHandler> self(handler);
    handler.CorontineStart([self] { CorontineMgr::Instance()->RemoveCorontineHandler(self); });
    world.Step(2);
    EXPECT_FALSE(handler.IsRunning());
    EXPECT_EQ(handler.CorontineEnd, nullptr);
    EXPECT_EQ(&CorontineMgr::Instance()->GenCorontineHandler(), &handler);
}

TEST_F(CorontineHandlerTest, RoutinesOfADeadOwnerAreStoppedAndSkipped)
{
    Album& other = GameObject::Create("Other").AddComponent<Album>();
    handler.PushIEnumerator(other.Load("dies mid-way", 5), other);
    handler.PushIEnumerator(other.Load("skipped", 1), other);
    handler.PushIEnumerator(album.Load("survivor", 1), album);
    StartCounting();
    world.Step();
    Object::Destroy(other.GetGameObject());
    world.Step(4);
    // The owner dies at the end of frame 2, its routine is stopped in frame 3, and the queue goes on
    // from the handler's update in frame 4.
    EXPECT_EQ(album.trace, (std::vector<std::string>{"survivor start@4", "survivor end@5"}));
    EXPECT_EQ(ends, 1);
}

TEST_F(CorontineHandlerTest, AnEndCallbackOfADeadOwnerIsSkipped)
{
    Album& other = GameObject::Create("Other").AddComponent<Album>();
    // "a" is pushed without an owner, so it runs to its end. Only the callback is tied to the
    // destroyed object.
    handler.PushIEnumerator(album.Load("a", 2));
    handler.CorontineStart(other, [this] { ++ends; });
    Object::Destroy(other.GetGameObject());
    world.Step(3);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(handler.IsRunning());
}

// After the throw the error is logged once, "after" does not start and no callback comes.
// IsRunning() stays true until the handler is returned, so waiting for it to turn false would not
// end by itself.
TEST_F(CorontineHandlerTest, AnErrorInARoutineEndsThePassUntilTheHandlerIsReturned)
{
    handler.PushIEnumerator(album.Fails(), album);
    handler.PushIEnumerator(album.Load("after", 1), album);
    StartCounting();
    world.Step(3);
    EXPECT_EQ(world.Log().CountContaining("photo missing"), 1);
    EXPECT_TRUE(album.trace.empty());
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(handler.IsRunning());

    CorontineMgr::Instance()->RemoveCorontineHandler(handler);
    EXPECT_FALSE(handler.IsRunning());
}

}  // namespace
