/*
 * Checks how callbacks behave when their listener, owner or event goes away: events skip and drop
 * dead listeners, an owned callback falls back to a given value, and handles compare by object and
 * cast by type.
 */
#include "TestWorld.h"
#include "engine/core/Event.h"
#include "engine/core/OwnedCallback.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

TEST(Event, WalksASnapshotSkippingRemovedDeadAndThrowingListeners)
{
    TestWorld world;
    Event<int> event;
    std::vector<int> calls;
    GameObject& owner = GameObject::Create("Owner");
    // Captured by reference, because the first listener is added before the id it removes exists.
    ListenerId second = 0;
    event.AddStaticListener([&](int v) {
        calls.push_back(v);
        event.RemoveListener(second);  // removed before its turn: skipped
    });
    second = event.AddStaticListener([&](int v) { calls.push_back(v * 100); });
    event.AddStaticListener([](int) { throw std::runtime_error("listener failed"); });
    // Not a std::exception, so it takes a separate catch and has its own log message.
    event.AddStaticListener([](int) { throw 7; });
    event.AddListener(owner, [&](int v) { calls.push_back(v * 10); });
    event.Invoke(1);
    // The 100 of the removed listener is missing, and the 10 shows that the two throwing listeners
    // did not stop the walk.
    EXPECT_EQ(calls, (std::vector<int>{1, 10}));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "listener failed"));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "listener threw a value that is not a std::exception"));

    Object::Destroy(owner);
    // Destroy takes effect during a step, so the owner counts as dead only after this.
    world.Step();
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    // Five were added; one was removed and one lost its owner, which leaves the recording listener
    // and the two that throw.
    EXPECT_EQ(event.ListenerCount(), 3) << "the dead owner's entry was dropped";
}

TEST(Event, ScopedListenerRemovesItselfAndOutlivingTheEventIsSafe)
{
    int calls = 0;
    // Declared outside the block so that it is still alive when the event is destroyed.
    ScopedListener outlives;
    {
        Event<> event;
        {
            ScopedListener scoped = event.AddScoped([&] { ++calls; });
            event.Invoke();
        }
        event.Invoke();
        outlives = event.AddScoped([&] { ++calls; });
    }
    EXPECT_EQ(calls, 1);
    outlives.Reset();  // the event is gone: nothing happens
}

TEST(OwnedCallback, ReturnsTheFallbackOnceTheOwnerDied)
{
    TestWorld world;
    OwnedCallback<bool(int)> hook("Character::OnCheckIgnoreAnchor");
    EXPECT_FALSE(hook.Call(3));
    EXPECT_EQ(world.Log().CountContaining("Character::OnCheckIgnoreAnchor->Call: no live owner bound"), 1);
    GameObject& level = GameObject::Create("Level");
    hook.Set(level, [](int anchor) { return anchor == 3; });
    EXPECT_TRUE(hook.Call(3));
    Object::Destroy(level);
    world.Step();
    // The bound function would return false for 1, so true can only be the fallback.
    EXPECT_TRUE(hook.CallOr(true, 1));
    EXPECT_FALSE(hook.IsBound());
}

TEST(Handle, CastsAndComparesById)
{
    TestWorld world;
    GameObject& object = GameObject::Create("A");
    Transform& transform = object.GetTransform();
    Handle<Component> component(&transform);
    EXPECT_EQ(component.As<Transform>().Get(), &transform);
    EXPECT_FALSE(component.As<GameObject>());
    EXPECT_TRUE(Handle<Component>(&transform) == component);
    EXPECT_FALSE(Handle<Component>());
}
