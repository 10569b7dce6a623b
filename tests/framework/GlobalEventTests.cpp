/*
 * Pins down the rules of GlobalEvent's three channels, which find handlers by string key, by enum
 * value or by the type of the payload. Handlers record their names in g_calls or add to local
 * counters, and each test compares the outcome after one or more dispatches. The channels differ
 * in places: the string channel refuses a duplicate, while the enum channel accepts it and calls
 * it twice. Registrations are global and outlast a test body, so the fixture resets them after
 * each test.
 */
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "framework/Event/EventHandRegisterInfo.h"
#include "framework/Event/GlobalEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The order of the entries is the order of the calls, so comparing the whole list checks both
// which handlers ran and when.
std::vector<std::string> g_calls;

// The name is copied into the lambda and also serves as the handle's identity: a second Recording
// with the same name can remove the first one's enum registration.
EventHandle Recording(std::string name)
{
    return EventHandle(name, [name](const EventArgs&) { g_calls.push_back(name); });
}

enum class ETestKey { A, B };

class GlobalEventFixture : public ::testing::Test {
protected:
    GlobalEventFixture() { g_calls.clear(); }
    // Many handlers capture locals of the test body by reference. Dropping them here keeps a later
    // dispatch from calling into variables that no longer exist. The body of the destructor runs
    // before world is destroyed.
    ~GlobalEventFixture() override { GlobalEvent::Reset(); }
    TestWorld world;
};

// A component, so that a test can end the life of a handler's owner by destroying its game object.
class Listener : public Component {
public:
    int balance = 0;
    int previous = 0;
    // Bound to this component, which lets a dispatch notice that the owner is gone. The type name
    // is put before the given name, giving Listener::OnBalance in the log.
    EventHandle m_onBalance{*this, &Listener::OnBalance, "OnBalance"};
    void OnBalance(const EventArgs& args)
    {
        balance = EventArg<int>(args, 0);
        previous = EventArg<int>(args, 1);
    }
};

}  // namespace

TEST_F(GlobalEventFixture, DuplicateAddIsRefusedWithAWarning)
{
    const EventHandle handle = Recording("OnStart");
    GlobalEvent::AddEvent("StartGame", handle, false);
    // The second add leaves the first registration in place, so the dispatch below calls the
    // handler once.
    GlobalEvent::AddEvent("StartGame", handle, false);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Warning, "already existing EventType: StartGame handle: OnStart"));
    GlobalEvent::DispatchEvent("StartGame");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"OnStart"}));
}

TEST_F(GlobalEventFixture, SameHandlerUnderTwoKeysAndUnknownKeys)
{
    const EventHandle handle = Recording("h");
    GlobalEvent::AddEvent("A", handle, false);
    // Duplicates are judged per key, so the same handle may stand under both A and B without a
    // warning.
    GlobalEvent::AddEvent("B", handle, false);
    GlobalEvent::DispatchEvent("A");
    GlobalEvent::DispatchEvent("B");
    // A key nobody registered is no error: nothing is called, and the log is still empty at the
    // end.
    GlobalEvent::DispatchEvent("Nobody");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"h", "h"}));
    GlobalEvent::RemoveEvent("A", handle);
    GlobalEvent::DispatchEvent("A");
    EXPECT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(world.Log().Lines().size(), 0u) << world.Log().Dump();
}

TEST_F(GlobalEventFixture, AThrowingHandlerIsLoggedAndTheNextStillRuns)
{
    GlobalEvent::AddEvent("K", Recording("first"), false);
    // Placed between two recording handlers, so the exception has to be caught around each
    // handler. If it were caught around the whole dispatch, "third" would be missing.
    GlobalEvent::AddEvent("K", EventHandle("thrower", [](const EventArgs&) { throw std::runtime_error("bad"); }), false);
    GlobalEvent::AddEvent("K", Recording("third"), false);
    GlobalEvent::DispatchEvent("K");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "eventKey : K"));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "runtime_error: bad"));
}

TEST_F(GlobalEventFixture, RemovalDuringADispatchNeverMakesTheNextHandlerMissIt)
{
    struct Case {
        const char* name;
        int removeIndex;  // which entry the second handler removes
        std::vector<std::string> expected;
    };
    // h1 sits at index 1 and does the removing. Taking out index 0 or 1 moves h2 down to index 1,
    // so a walk that simply went on to index 2 would jump to h3 and miss h2. Taking out index 2
    // means that h2 must not be called any more.
    const std::vector<Case> cases{
        {"removes itself", 1, {"h0", "h1", "h2", "h3"}},
        {"removes an earlier entry", 0, {"h0", "h1", "h2", "h3"}},
        {"removes a later entry before its turn", 2, {"h0", "h1", "h3"}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        // The remover of the previous case refers to a vector that died with its loop pass, so it
        // must be gone before the next dispatch.
        GlobalEvent::Reset();
        std::vector<EventHandle> handles;
        for (int i = 0; i < 4; ++i) {
            handles.push_back(Recording("h" + std::to_string(i)));
        }
        // Captures the vector by reference and looks up the entry only when called. It therefore
        // sees the replacement made below, and with index 1 it removes itself.
        const EventHandle remover("h1", [&handles, &c](const EventArgs&) {
            g_calls.push_back("h1");
            GlobalEvent::RemoveEvent("K", handles[static_cast<std::size_t>(c.removeIndex)]);
        });
        handles[1] = remover;
        for (const auto& h : handles) {
            GlobalEvent::AddEvent("K", h, false);
        }
        GlobalEvent::DispatchEvent("K");
        EXPECT_EQ(g_calls, c.expected) << c.name;
    }
}

TEST_F(GlobalEventFixture, AHandlerAddedDuringADispatchIsCalledInIt)
{
    const EventHandle late = Recording("late");
    // The new entry goes behind the adder while the walk is still under way, and the same walk
    // reaches it. Handlers that add others without end would keep a dispatch from finishing.
    GlobalEvent::AddEvent("K", EventHandle("adder", [&late](const EventArgs&) {
                              g_calls.push_back("adder");
                              GlobalEvent::AddEvent("K", late, false);
                          }),
                          false);
    GlobalEvent::DispatchEvent("K");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"adder", "late"}));
}

TEST_F(GlobalEventFixture, OnceOnlyHandlersRunOnceAndTakeThePersistentOnesWithThem)
{
    GlobalEvent::AddEvent("K", Recording("persistent"), false);
    GlobalEvent::AddEvent("K", Recording("once"), true);
    GlobalEvent::DispatchEvent("K");
    // Calls nobody: the first dispatch met a once-only handler and cleared the key, the persistent
    // handler included.
    GlobalEvent::DispatchEvent("K");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"persistent", "once"}));
}

TEST_F(GlobalEventFixture, ArgumentsArriveInOrderAndDeadOwnersAreSkipped)
{
    GameObject& object = GameObject::Create("Coins");
    auto& listener = object.AddComponent<Listener>();
    GlobalEvent::AddEvent("GameCurrencyChange", listener.m_onBalance, false);
    // The first argument is the new balance and the second the one before, matching the indexes
    // read in OnBalance.
    GlobalEvent::DispatchEvent("GameCurrencyChange", {120, 100});
    EXPECT_EQ(listener.balance, 120);
    EXPECT_EQ(listener.previous, 100);
    EXPECT_EQ(listener.m_onBalance.ToString(), "Listener::OnBalance");

    Object::Destroy(object);
    // The destruction takes effect during this step. The registration itself stays under the key,
    // so the next dispatch finds it, skips it and logs an error.
    world.Step();
    GlobalEvent::DispatchEvent("GameCurrencyChange", {1, 0});
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "skipped Listener::OnBalance"));
}

TEST_F(GlobalEventFixture, EnumChannelCombinesPersistentHandlersAndKeepsThemUntilAOnceOnlyDispatch)
{
    GlobalEvent::AddEvent(ETestKey::A, Recording("a1"), false);
    GlobalEvent::AddEvent(ETestKey::A, Recording("a1"), false);  // no duplicate check: runs twice
    GlobalEvent::AddEvent(ETestKey::B, Recording("b"), false);
    GlobalEvent::DispatchEvent(ETestKey::A);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1", "a1"}));
    GlobalEvent::DispatchEvent(ETestKey::A);
    EXPECT_EQ(g_calls.size(), 4u) << "persistent handlers stay while no once-only handler is registered";

    g_calls.clear();
    // One once-only handler changes what the dispatch leaves behind: it calls all three, then
    // empties key A. The next dispatch of A adds nothing, and only "b" follows from key B.
    GlobalEvent::AddEvent(ETestKey::A, Recording("once"), true);
    GlobalEvent::DispatchEvent(ETestKey::A);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1", "a1", "once"}));
    GlobalEvent::DispatchEvent(ETestKey::A);
    GlobalEvent::DispatchEvent(ETestKey::B);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1", "a1", "once", "b"}))
        << "the dispatch that found once-only handlers took the key's persistent ones with it, and only that key's";
}

namespace {
// Its type takes the place of a key: AddTypeEvent<Step> and DispatchTypeEvent(Step{...}) meet
// through it, and the value reaches the handlers as their first argument.
struct Step {
    int number = 0;
};
}  // namespace

TEST_F(GlobalEventFixture, TypeChannelRemovesAnyHandlerItRegisteredLambdasIncluded)
{
    int total = 0;
    const TypedEventHandle<Step> add("add", [&total](Step s, const EventArgs&) { total += s.number; });
    // Weighted by ten, so the total tells which handlers ran: 1 + 10 = 11 for both, and one more
    // for add alone, giving 12.
    const TypedEventHandle<Step> addTen("addTen", [&total](Step s, const EventArgs&) { total += 10 * s.number; });
    GlobalEvent::AddTypeEvent<Step>(add, false);
    GlobalEvent::AddTypeEvent<Step>(addTen, false);
    GlobalEvent::DispatchTypeEvent(Step{1});
    EXPECT_EQ(total, 11);

    // A handle built again under the same name removes the lambda registered first.
    GlobalEvent::RemoveTypeEvent<Step>(TypedEventHandle<Step>("addTen", [](Step, const EventArgs&) {}), false);
    GlobalEvent::DispatchTypeEvent(Step{1});
    EXPECT_EQ(total, 12);
    GlobalEvent::RemoveTypeEvent<Step>(add, false);
    GlobalEvent::DispatchTypeEvent(Step{1});
    EXPECT_EQ(total, 12) << "nothing left";

    GlobalEvent::AddTypeEvent<Step>(add, true);
    // Adds 5 to the 12 from before, making 17. The second dispatch finds the handler gone and adds
    // nothing.
    GlobalEvent::DispatchTypeEvent(Step{5});
    GlobalEvent::DispatchTypeEvent(Step{5});
    EXPECT_EQ(total, 17) << "a once-only handler runs on the next dispatch only";
    EXPECT_EQ(world.Log().Lines().size(), 0u) << world.Log().Dump();
}

TEST_F(GlobalEventFixture, TypeChannelNeverCallsAHandlerWhoseOwnerIsGone)
{
    GameObject& object = GameObject::Create("Counter");
    auto& owner = object.AddComponent<Listener>();
    int ownerCalls = 0;
    int freeCalls = 0;
    // A lambda has no owner of its own, so the component is passed along to tie the handler to its
    // life. The "free" handler below has none and keeps running.
    GlobalEvent::AddTypeEvent<Step>(TypedEventHandle<Step>(owner, "OnStep", [&](Step, const EventArgs&) { ++ownerCalls; }), false);
    GlobalEvent::AddTypeEvent<Step>(TypedEventHandle<Step>("free", [&](Step, const EventArgs&) { ++freeCalls; }), false);
    GlobalEvent::DispatchTypeEvent(Step{1});
    Object::Destroy(object);
    world.Step();
    // Only the free handler is counted this time, so the counters end at 1 and 2.
    GlobalEvent::DispatchTypeEvent(Step{1});
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(freeCalls, 2) << "the rest of the combination still runs";
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "skipped Listener::OnStep"));
}

TEST_F(GlobalEventFixture, EveryChannelCatchesWhateverAHandlerThrows)
{
    struct Case {
        const char* name;
        // Takes the throwing body and wraps it in a handler of its channel's own kind, so that one
        // loop can put every channel through the same throws.
        std::function<void(std::function<void()>)> registerAndDispatch;
    };
    const std::vector<Case> cases{
        {"string channel",
         [](std::function<void()> body) {
             GlobalEvent::AddEvent("K", EventHandle("thrower", [body](const EventArgs&) { body(); }), false);
             GlobalEvent::DispatchEvent("K");
         }},
        {"enum channel",
         [](std::function<void()> body) {
             GlobalEvent::AddEvent(ETestKey::A, EventHandle("thrower", [body](const EventArgs&) { body(); }), false);
             GlobalEvent::DispatchEvent(ETestKey::A);
         }},
        {"type channel",
         [](std::function<void()> body) {
             GlobalEvent::AddTypeEvent<Step>(TypedEventHandle<Step>("thrower", [body](Step, const EventArgs&) { body(); }), false);
             GlobalEvent::DispatchTypeEvent(Step{});
         }},
    };
    for (const Case& c : cases) {
        // One exception derives from std::exception and is logged with its type and message. The
        // other is a bare int, which a catch for std::exception alone would let through.
        for (const auto& [thrown, logged] : std::vector<std::pair<std::function<void()>, std::string>>{
                 {[] { throw std::logic_error("broken"); }, "logic_error: broken"},
                 {[] { throw 42; }, "unknown error: an exception that is not a std::exception"}}) {
            // Without this the thrower of the round before would still be registered under the
            // same key.
            GlobalEvent::Reset();
            // A new capture for each round, so that a match cannot come from an earlier one.
            LogCapture log;
            c.registerAndDispatch(thrown);
            EXPECT_TRUE(log.Contains(ELogLevel::Error, logged)) << c.name << '\n' << log.Dump();
        }
    }
}

TEST_F(GlobalEventFixture, ARegisterInfoRemovesItsOwnEnumRegistrationOnly)
{
    const EventHandle mine = Recording("mine");
    GlobalEvent::AddEvent(ETestKey::A, mine, false);
    GlobalEvent::AddEvent(ETestKey::A, Recording("other"), false);
    GlobalEvent::AddEvent(ETestKey::B, mine, false);
    // Removal goes by key and handle together: "mine" leaves A, where "other" stays, and remains
    // registered under B.
    EventHandRegisterInfo(ETestKey::A, mine).RemoveListener();
    GlobalEvent::DispatchEvent(ETestKey::A);
    GlobalEvent::DispatchEvent(ETestKey::B);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"other", "mine"}));

    g_calls.clear();
    GlobalEvent::AddEvent(ETestKey::B, Recording("once"), true);
    // Built from a fresh handle with the same name, which is enough to find the registration. Had
    // it stayed, the dispatch would have recorded "once" after "mine".
    EventHandRegisterInfo(ETestKey::B, Recording("once")).RemoveListener();
    GlobalEvent::DispatchEvent(ETestKey::B);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"mine"})) << "a once-only registration goes too";
}
