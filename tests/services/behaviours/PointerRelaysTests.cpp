/*
 * Sends injected pointer input to components on a 400 by 400 box and compares the events they
 * relay, their order and their frame. Input is queued on the injector and the world is then
 * stepped to let it take effect. Listeners append to the shared events list or bump a local
 * counter. The collider relay is the exception: its trigger methods are called directly, without
 * physics.
 */
#include "TestWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMesh.h"
#include "services/behaviours/ComUiDragOperationControl.h"
#include "services/behaviours/CommonColliderTrigger.h"
#include "services/behaviours/CommonMarkRaycast.h"
#include "services/behaviours/LongPressOrClickEventTrigger.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

namespace {

class RelayFixture : public ::testing::Test {
protected:
    // Declared first, so the world exists before the injector, canvas and box are fetched or made
    // by the initialisers below, and is destroyed after the other members.
    TestWorld world;
    InputInjector& input = InputInjector::Current();
    Canvas& canvas = MakeTestCanvas("Canvas");
    GameObject& area = MakeBox(canvas.GetTransform(), "Area", {0.f, 0.f}, {400.f, 400.f}).GetGameObject();
    std::vector<std::string> events;
};

}  // namespace

TEST_F(RelayFixture, DragControlReportsPhasesClicksAndPresses)
{
    auto& relay = area.AddComponent<ComUiDragOperationControl>();
    relay.DragEvent.AddListener(relay, [this](int phase, PointerEventData&) { events.push_back("drag" + std::to_string(phase)); });
    relay.ClickEvent.AddListener(relay, [this](PointerEventData&) { events.push_back("click"); });
    relay.PressEvent.AddListener(relay, [this](bool down, PointerEventData&) { events.push_back(down ? "press" : "release"); });
    relay.NoPressEvent.AddListener(relay, [this] { events.push_back("none"); });
    input.Drag({100.f, 100.f}, {200.f, 100.f}, 2);
    world.Step(4);
    // A drag in two moves gives phase 0 at the start, phase 1 for each move and phase 2 at the
    // end. The release and the "none" follow the end of the drag, and a click still comes last
    // although the pointer has moved.
    EXPECT_EQ(events, (std::vector<std::string>{"press", "drag0", "drag1", "drag1", "drag2", "release", "none", "click"}));
}

TEST_F(RelayFixture, NoPressComesOnlyWhenTheLastPointerIsLifted)
{
    auto& relay = area.AddComponent<ComUiDragOperationControl>();
    int noPress = 0;
    relay.NoPressEvent.AddListener(relay, [&noPress] { ++noPress; });
    // Two pointers are held on the same element, so the relay has to count presses: the first
    // release leaves one down and must stay silent.
    input.PointerDown(0, {50.f, 50.f});
    input.PointerDown(1, {150.f, 50.f});
    world.Step();
    input.PointerUp(0, {50.f, 50.f});
    world.Step();
    EXPECT_EQ(noPress, 0) << "one pointer is still down";
    input.PointerUp(1, {150.f, 50.f});
    world.Step();
    EXPECT_EQ(noPress, 1);

    // The pointer events are called directly from here on. The extra release reports again and
    // takes the tally from 1 to 2; the press and release after it make 3.
    PointerEventData data;
    relay.OnPointerUp(data);  // an extra release
    relay.OnPointerDown(data);
    relay.OnPointerUp(data);
    EXPECT_EQ(noPress, 3) << "the count never went below zero, so one press and release end at none again";
}

TEST_F(RelayFixture, QuickReleaseClicksWithoutALongPress)
{
    auto& trigger = area.AddComponent<LongPressOrClickEventTrigger>();
    trigger.OnLongPress.AddListener(trigger, [this] { events.push_back("long"); });
    trigger.OnClick.AddListener(trigger, [this] { events.push_back("click"); });
    trigger.OnPointDown.AddListener(trigger, [this] { events.push_back("down"); });
    trigger.OnPointUp.AddListener(trigger, [this] { events.push_back("up"); });
    input.PointerDown(0, {50.f, 50.f});
    // Half a second at 60 frames a second, too short for a long press at the default threshold.
    world.Step(30);
    input.PointerUp(0, {50.f, 50.f});
    world.Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(RelayFixture, LongHoldReportsOneLongPressTwoFramesAfterTheThresholdAndNoClick)
{
    auto& trigger = area.AddComponent<LongPressOrClickEventTrigger>();
    // At 60 frames a second 0.99 s is 59.4 frames, so the crossing falls clearly between two
    // frames. A threshold of exactly 1 s would land on a frame and hang on float rounding.
    trigger.durationThreshold = 0.99f;  // well away from a frame boundary
    std::int64_t longAt = -1;
    int longs = 0;
    trigger.OnLongPress.AddListener(trigger, [&] {
        ++longs;
        longAt = Time::FrameCount();
    });
    trigger.OnClick.AddListener(trigger, [this] { events.push_back("click"); });
    trigger.OnPointUp.AddListener(trigger, [this] { events.push_back("up"); });
    input.PointerDown(0, {50.f, 50.f});
    world.Step(72);  // 1.2 s
    input.PointerUp(0, {50.f, 50.f});
    world.Step(5);
    EXPECT_EQ(longs, 1);
    // Pressed in frame 1; more than 0.99 s has passed first in frame 61.
    EXPECT_EQ(longAt, 63);
    // The release is still reported after a long press; only the click is held back.
    EXPECT_EQ(events, (std::vector<std::string>{"up"}));
}

TEST_F(RelayFixture, LeavingDuringAPressCancelsThePendingLongPress)
{
    auto& trigger = area.AddComponent<LongPressOrClickEventTrigger>();
    int longs = 0;
    trigger.OnLongPress.AddListener(trigger, [&longs] { ++longs; });
    input.PointerDown(0, {50.f, 50.f});
    world.Step(61);
    // The pointer stays down for another 60 frames after leaving, so a long press that was merely
    // delayed by the exit, and not dropped, would still be counted.
    input.PointerMove(0, {600.f, 600.f});  // off the element
    world.Step(60);
    input.PointerUp(0, {600.f, 600.f});
    world.Step(2);
    EXPECT_EQ(longs, 0);
}

TEST_F(RelayFixture, MarkRaycastDrawsNothingButCatchesPointers)
{
    GameObject& mark = GameObject::CreateUI("Mark", &area.GetTransform());
    auto& graphic = mark.AddComponent<CommonMarkRaycast>();
    // The recorder sits on the mark itself, so its click count shows that the tap reached the mark
    // although it has no mesh parts.
    auto& recorder = mark.AddComponent<PointerRecorder>();
    std::vector<UiMeshPart> parts;
    graphic.PopulateParts(parts);
    EXPECT_TRUE(parts.empty());
    input.Tap({200.f, 200.f});
    world.Step(2);
    EXPECT_EQ(recorder.Count("click"), 1);
}

TEST_F(RelayFixture, ColliderTriggerRelaysEachPhaseWithTheOtherCollider)
{
    GameObject& zone = GameObject::Create("Zone");
    auto& relay = zone.AddComponent<CommonColliderTrigger>();
    auto& other = GameObject::Create("Other").AddComponent<BoxCollider>();
    relay.OnTriggerEvent.AddListener(relay, [this, &zone, &other](GameObject& self, int phase, Collider& collider) {
        EXPECT_EQ(&self, &zone);
        EXPECT_EQ(&collider, &other);
        events.push_back(std::to_string(phase));
    });
    // Enter, stay and exit are relayed as phases 0, 1 and 2. The listener compares addresses, so
    // the relay has to pass on the very zone and collider and not copies.
    relay.OnTriggerEnter(other);
    relay.OnTriggerStay(other);
    relay.OnTriggerExit(other);
    EXPECT_EQ(events, (std::vector<std::string>{"0", "1", "2"}));
}
