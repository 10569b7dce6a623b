/*
 * Checks that the manager pools its handlers as components of one object that lives in the scene
 * kept across loads, and that a returned handler comes back reset.
 */
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "framework/Corontine/CorontineMgr.h"

#include <gtest/gtest.h>

using namespace Nuvo::Core;

namespace {

TEST(CorontineMgr, HandsOutPooledHandlersOnOnePersistentObject)
{
    TestWorld world;
    CorontineMgr& mgr = *CorontineMgr::Instance();
    GameObject* carrier = world.Find("CorontineMgr");
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->GetScene().Name(), "KeepAcrossLoads");

    CorontineHandler& first = mgr.GenCorontineHandler();
    CorontineHandler& second = mgr.GenCorontineHandler();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(&first.GetGameObject(), carrier);

    // Leaves a queued routine, a pause and a callback behind, so that the reset on return has
    // something to undo.
    first.PushIEnumerator(Routine());
    first.CorontinePause(true);
    first.CorontineEnd = [] {};
    mgr.RemoveCorontineHandler(first);
    mgr.RemoveCorontineHandler(first);  // a second return changes nothing
    mgr.RemoveCorontineHandler(Handle<CorontineHandler>());

    CorontineHandler& reused = mgr.GenCorontineHandler();
    EXPECT_EQ(&reused, &first);
    EXPECT_FALSE(reused.IsRunning());
    EXPECT_FALSE(reused.Pause());
    EXPECT_EQ(reused.CorontineEnd, nullptr);
    // The pool held only the first handler, now in use again, so this call adds a third component.
    EXPECT_NE(&mgr.GenCorontineHandler(), &second) << "the second is still handed out";
    EXPECT_EQ(carrier->GetComponents<CorontineHandler>().size(), 3u);
}

}  // namespace
