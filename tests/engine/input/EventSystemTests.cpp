/*
 * Checks how pointer input reaches interface elements and world objects. The tests build boxes or
 * colliders, queue input in the InputInjector and step the TestWorld; the EventSystem then picks a
 * target by drawing order, raycast settings and masks and calls its handlers, which mostly just
 * record the call. Queued input has no effect until the world is stepped, so the assertions come
 * after a step. Objects found by world raycasters rank behind interface elements.
 */
#include "TestWorld.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IWorldRaycaster.h"
#include "engine/input/InputInjector.h"
#include "engine/input/WorldPointerRaycaster.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

namespace {

class EventFixture : public ::testing::Test {
protected:
    // Declared first because members are initialised in order: the injector lookup and the canvas
    // creation below both need to run with the world already in place. It is also destroyed last.
    TestWorld world;
    InputInjector& input = InputInjector::Current();
    Canvas& canvas = MakeTestCanvas("Canvas");

    // Adds a recorder to a box that spans min to max in its parent. The box carries an Image,
    // which is what the pointer hits, and a later sibling lies above an earlier one.
    PointerRecorder& Box(Transform& parent, const std::string& name, Vector2 min, Vector2 max)
    {
        return MakeBox(parent, name, min, max).GetGameObject().AddComponent<PointerRecorder>();
    }
    void Tap(Vector2 position)
    {
        input.Tap(position);
        // The tap is only queued above; two frames are enough for the press, the release and the
        // click to be delivered.
        world.Step(2);
    }
};

}  // namespace

TEST_F(EventFixture, ClickReachesOnlyTheTopmostRaycastTarget)
{
    PointerRecorder& below = Box(canvas.GetTransform(), "Below", {0.f, 0.f}, {400.f, 400.f});
    PointerRecorder& above = Box(canvas.GetTransform(), "Above", {100.f, 100.f}, {300.f, 300.f});
    Tap({200.f, 200.f});
    EXPECT_EQ(above.Count("click"), 1);
    EXPECT_EQ(below.events, std::vector<std::string>{}) << "hidden behind the top element";
    Tap({50.f, 50.f});
    EXPECT_EQ(below.Count("click"), 1);
    EXPECT_EQ(above.Count("click"), 1);
}

TEST_F(EventFixture, PointersPassElementsThatDoNotBlock)
{
    struct Case {
        const char* name;
        void (*makeTransparent)(GameObject& top);
    };
    const std::vector<Case> cases{
        {"not a ray-cast target", [](GameObject& top) { top.GetComponent<Image>()->SetRaycastTarget(false); }},
        {"group not blocking", [](GameObject& top) { top.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
        {"parent group not blocking",
         [](GameObject& top) { top.GetTransform().GetParent()->GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
        {"graphic disabled", [](GameObject& top) { top.GetComponent<Image>()->SetEnabled(false); }},
        {"object inactive", [](GameObject& top) { top.SetActive(false); }},
    };
    for (const Case& c : cases) {
        GameObject& layer = GameObject::CreateUI(std::string("Layer ") + c.name, &canvas.GetTransform());
        // Anchors from 0 to 1 with no extra size stretch the layer over the whole canvas, so boxes
        // inside it keep canvas coordinates.
        layer.GetRectTransform()->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        layer.GetRectTransform()->SetSizeDelta({0.f, 0.f});
        PointerRecorder& below = Box(layer.GetTransform(), "Below", {0.f, 0.f}, {400.f, 400.f});
        PointerRecorder& top = Box(layer.GetTransform(), "Top", {0.f, 0.f}, {400.f, 400.f});
        c.makeTransparent(top.GetGameObject());
        Tap({200.f, 200.f});
        EXPECT_EQ(top.Count("click"), 0) << c.name;
        if (std::string(c.name) == "parent group not blocking") {
            EXPECT_EQ(below.Count("click"), 0) << "the group covers both";
        } else {
            EXPECT_EQ(below.Count("click"), 1) << c.name;
        }
        // The layers stay on the canvas until the test ends; left active, this one's boxes could
        // catch a tap that passes through the next layer.
        layer.SetActive(false);
    }
}

TEST_F(EventFixture, GroupIgnoringParentsBlocksAgain)
{
    auto& outer = canvas.GetGameObject().AddComponent<CanvasGroup>();
    outer.SetBlocksRaycasts(false);
    PointerRecorder& box = Box(canvas.GetTransform(), "Box", {0.f, 0.f}, {100.f, 100.f});
    auto& inner = box.GetGameObject().AddComponent<CanvasGroup>();
    // Cuts the box off from the canvas group, so only its own group counts, and that one blocks by
    // default.
    inner.SetIgnoreParentGroups(true);
    Tap({50.f, 50.f});
    EXPECT_EQ(box.Count("click"), 1);
}

TEST_F(EventFixture, CanvasesAreHitInSortingOrderWhateverTheirCreationOrder)
{
    // Created before Game but with the higher sorting order, so a hit on the overlay cannot come
    // from creation order.
    Canvas& overlay = MakeTestCanvas("Overlay", 10);
    Canvas& game = MakeTestCanvas("Game", 0);
    PointerRecorder& onOverlay = Box(overlay.GetTransform(), "Blocker", {0.f, 0.f}, {720.f, 1280.f});
    PointerRecorder& onGame = Box(game.GetTransform(), "Button", {0.f, 0.f}, {100.f, 100.f});
    Tap({50.f, 50.f});
    EXPECT_EQ(onOverlay.Count("click"), 1);
    EXPECT_EQ(onGame.Count("click"), 0);

    overlay.SetSortingOrder(-1);
    Tap({50.f, 50.f});
    EXPECT_EQ(onGame.Count("click"), 1);
}

TEST_F(EventFixture, NestedCanvasOverridingSortingRisesAboveLaterSiblings)
{
    GameObject& raised = GameObject::CreateUI("Raised", &canvas.GetTransform());
    raised.GetRectTransform()->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    raised.GetRectTransform()->SetSizeDelta({0.f, 0.f});
    PointerRecorder& raisedBox = Box(raised.GetTransform(), "RaisedBox", {0.f, 0.f}, {100.f, 100.f});
    PointerRecorder& later = Box(canvas.GetTransform(), "Later", {0.f, 0.f}, {100.f, 100.f});
    auto& nested = raised.AddComponent<Canvas>();
    Tap({50.f, 50.f});
    EXPECT_EQ(later.Count("click"), 1) << "without override the nested canvas draws in place";
    // Overriding with order 5 lifts the raised box above its later sibling; that sibling's count
    // then stays at 1 from the first tap.
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(5);
    Tap({50.f, 50.f});
    EXPECT_EQ(raisedBox.Count("click"), 1);
    EXPECT_EQ(later.Count("click"), 1);
}

TEST_F(EventFixture, RectMaskClipsPointers)
{
    GameObject& viewport = MakeBox(canvas.GetTransform(), "Viewport", {0.f, 0.f}, {100.f, 100.f}).GetGameObject();
    viewport.GetComponent<Image>()->SetRaycastTarget(false);
    viewport.AddComponent<RectMask2D>();
    // The row reaches from y 50 to 250 but the mask ends at 100: a tap at y 150 is inside the row
    // and outside the mask, one at y 75 lies in both.
    PointerRecorder& row = Box(viewport.GetTransform(), "Row", {0.f, 50.f}, {100.f, 250.f});
    Tap({50.f, 150.f});
    EXPECT_EQ(row.Count("click"), 0) << "outside the mask";
    Tap({50.f, 75.f});
    EXPECT_EQ(row.Count("click"), 1);
}

TEST_F(EventFixture, DragDeliversBeginDragAndEndInOrderWithPositions)
{
    PointerRecorder& handle = Box(canvas.GetTransform(), "Handle", {0.f, 0.f}, {200.f, 200.f});
    // Three steps cover 60 units, so the pointer moves to x 120, 140 and 160. The first move of 20
    // already passes the drag threshold, which is why begin and the first drag share position 120.
    // Press and release both fall on the handle, so a click still follows the drag.
    input.Drag({100.f, 100.f}, {160.f, 100.f}, 3);
    world.Step(6);
    EXPECT_EQ(handle.events, (std::vector<std::string>{"enter@100,100", "down@100,100", "begin@120,100", "drag@120,100",
                                                       "drag@140,100", "drag@160,100", "end@160,100", "up@160,100",
                                                       "click@160,100", "exit@160,100"}));
}

TEST_F(EventFixture, SmallMovesStayBelowTheDragThreshold)
{
    PointerRecorder& button = Box(canvas.GetTransform(), "Button", {0.f, 0.f}, {200.f, 200.f});
    // Moves 6 units on each axis, about 8.5 in a straight line, which stays below the threshold,
    // so the release still counts as a click.
    input.Drag({100.f, 100.f}, {106.f, 106.f}, 2);
    world.Step(4);
    EXPECT_EQ(button.Count("begin"), 0);
    EXPECT_EQ(button.Count("click"), 1);
}

namespace {
// A row that is only pressed and clicked, inside a list that is dragged.
class ClickOnly : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Handler calls in the order they arrive. The class has no drag handlers, so a drag begun on
    // it goes to an ancestor that has them.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
};
}  // namespace

TEST_F(EventFixture, DragTakenByTheListReleasesTheRowWithoutAClick)
{
    PointerRecorder& list = Box(canvas.GetTransform(), "List", {0.f, 0.f}, {400.f, 800.f});
    auto& row = MakeBox(list.GetTransform(), "Row", {0.f, 0.f}, {400.f, 100.f}).GetGameObject().AddComponent<ClickOnly>();
    // Starts on the row and moves 50 units per step. The list takes the drag, so the row gets a
    // single up event and no click, and the list gets no click either because it was dragged.
    input.Drag({200.f, 50.f}, {200.f, 300.f}, 5);
    world.Step(8);
    EXPECT_EQ(row.events, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(list.Count("begin"), 1);
    EXPECT_EQ(list.Count("end"), 1);
    EXPECT_EQ(list.Count("click"), 0);
}

TEST_F(EventFixture, ReleaseAwayFromThePressedElementDoesNotClick)
{
    PointerRecorder& first = Box(canvas.GetTransform(), "First", {0.f, 0.f}, {100.f, 100.f});
    auto& second = MakeBox(canvas.GetTransform(), "Second", {200.f, 0.f}, {300.f, 100.f}).GetGameObject().AddComponent<ClickOnly>();
    input.PointerDown(0, {50.f, 50.f});
    // The pointer lifts 200 units away with no move in between. The up event goes to the element
    // that was pressed, not to the one under the pointer, and a click needs both to be the same.
    input.PointerUp(0, {250.f, 50.f});
    world.Step(3);
    EXPECT_EQ(first.Count("up"), 1);
    EXPECT_EQ(first.Count("click"), 0);
    EXPECT_TRUE(second.events.empty());
}

TEST_F(EventFixture, ButtonsClickOnlyWhileInteractable)
{
    auto& button = MakeBox(canvas.GetTransform(), "Button", {0.f, 0.f}, {100.f, 100.f}).GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick().AddListener(button, [&clicks] { ++clicks; });
    Tap({50.f, 50.f});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap({50.f, 50.f});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    // The group is on the canvas, an ancestor of the button, so its setting reaches the button
    // although the button itself is interactable.
    auto& group = canvas.GetGameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap({50.f, 50.f});
    EXPECT_EQ(clicks, 1) << "a group that is not interactable disables its buttons";
    world.Step();
    EXPECT_EQ(button.GetTargetGraphic()->GetTint(), button.GetColors().disabled);
    group.SetInteractable(true);
    Tap({50.f, 50.f});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventFixture, PressedButtonTintsItsGraphicUntilReleased)
{
    auto& button = MakeBox(canvas.GetTransform(), "Button", {0.f, 0.f}, {100.f, 100.f}).GetGameObject().AddComponent<Button>();
    // Press and release are stepped separately so that the pressed tint can be read in between.
    input.PointerDown(0, {50.f, 50.f});
    world.Step();
    EXPECT_EQ(button.GetTargetGraphic()->GetTint(), button.GetColors().pressed);
    input.PointerUp(0, {50.f, 50.f});
    world.Step();
    EXPECT_EQ(button.GetTargetGraphic()->GetTint(), button.GetColors().normal);
}

TEST_F(EventFixture, TwoPointersAreRoutedSeparately)
{
    PointerRecorder& left = Box(canvas.GetTransform(), "Left", {0.f, 0.f}, {100.f, 100.f});
    PointerRecorder& right = Box(canvas.GetTransform(), "Right", {200.f, 0.f}, {300.f, 100.f});
    // Pointer 1 is pressed and released while pointer 0 is still down, so the pressed element has
    // to be remembered per pointer; a shared one would lose the left box's click.
    input.PointerDown(0, {50.f, 50.f});
    input.PointerDown(1, {250.f, 50.f});
    input.PointerUp(1, {250.f, 50.f});
    input.PointerUp(0, {50.f, 50.f});
    world.Step(3);
    EXPECT_EQ(left.Count("click"), 1);
    EXPECT_EQ(right.Count("click"), 1);
}

namespace {
// Reports the same object for any screen position, at a fixed distance of 5, so no camera or
// collider is needed. It only refers to the object, which must outlive it.
class FakeWorldRaycaster : public IWorldRaycaster {
public:
    explicit FakeWorldRaycaster(GameObject& hit) : m_hit(hit) {}
    float RaycastDepth() const override { return 0.f; }
    void RaycastWorld(glm::vec2 screen, std::vector<RaycastResult>& hits) override
    {
        RaycastResult result;
        result.gameObject = &m_hit;
        result.screenPosition = screen;
        result.distance = 5.f;
        hits.push_back(result);
    }

private:
    GameObject& m_hit;
};
}  // namespace

TEST_F(EventFixture, WorldObjectsGetPointersOnlyWhereNoInterfaceElementIs)
{
    GameObject& dancer = GameObject::Create("Dancer");
    auto& worldRecorder = dancer.AddComponent<PointerRecorder>();
    FakeWorldRaycaster raycaster(dancer);
    EventSystem::Current().AddWorldRaycaster(dancer, raycaster);
    PointerRecorder& button = Box(canvas.GetTransform(), "Button", {0.f, 0.f}, {100.f, 100.f});
    Tap({50.f, 50.f});
    EXPECT_EQ(button.Count("click"), 1);
    EXPECT_EQ(worldRecorder.Count("click"), 0);
    Tap({500.f, 500.f});
    EXPECT_EQ(worldRecorder.Count("click"), 1);

    // RaycastAll returns both hits, interface first, while the earlier tap at this point was
    // delivered to the button only.
    const auto hits = EventSystem::Current().RaycastAll({50.f, 50.f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(hits[0].isUi);
    EXPECT_EQ(hits[1].gameObject, &dancer);
}

TEST_F(EventFixture, ThrowingHandlerIsLoggedAndOthersStillRun)
{
    class Thrower : public Component, public IPointerClickHandler {
    public:
        void OnPointerClick(PointerEventData&) override { throw std::runtime_error("bad handler"); }
    };
    PointerRecorder& box = Box(canvas.GetTransform(), "Box", {0.f, 0.f}, {100.f, 100.f});
    // Shares the object with the recorder, so one click goes to two handlers and the exception
    // from one must not cost the other its call.
    box.GetGameObject().AddComponent<Thrower>();
    Tap({50.f, 50.f});
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "EventSystem->OnPointerClick: bad handler"));
    EXPECT_EQ(box.Count("click"), 1);
}

TEST_F(EventFixture, CameraRaycasterFindsTheNearestColliderItSees)
{
    GameObject& eye = GameObject::Create("Main Camera");
    // Ten units in front of the near box at the origin, with the far box 5 units behind that one.
    // The tap at 360, 640 has both in line, and the nearer takes it.
    eye.GetTransform().SetPosition({0.f, 0.f, -10.f});
    auto& camera = eye.AddComponent<Camera>();
    eye.AddComponent<WorldPointerRaycaster>();
    GameObject& near = GameObject::Create("Near");
    near.AddComponent<BoxCollider>();
    auto& nearRecorder = near.AddComponent<PointerRecorder>();
    GameObject& far = GameObject::Create("Far");
    far.GetTransform().SetPosition({0.f, 0.f, 5.f});
    far.AddComponent<BoxCollider>();
    auto& farRecorder = far.AddComponent<PointerRecorder>();
    Tap({360.f, 640.f});
    EXPECT_EQ(nearRecorder.Count("click"), 1);
    EXPECT_EQ(farRecorder.Count("click"), 0);

    near.SetLayer(3);
    // Sets all bits except bit 3, so the near object's layer is skipped and the same tap goes
    // through to the far box.
    camera.SetCullingMask(~(1 << 3));
    Tap({360.f, 640.f});
    EXPECT_EQ(farRecorder.Count("click"), 1) << "the camera does not see the near object's layer";
    Tap({10.f, 10.f});
    EXPECT_EQ(farRecorder.Count("click"), 1) << "nothing there";
}

TEST_F(EventFixture, TestWorldTapsObjectsByTheirPath)
{
    PointerRecorder& button = Box(canvas.GetTransform(), "Button", {200.f, 300.f}, {300.f, 400.f});
    // Taps the centre of the object found by its path: x (200 + 300) / 2 = 250, y (300 + 400) / 2
    // = 350. The call steps the frames itself, so the events are there on return.
    world.Tap("Canvas/Button");
    EXPECT_EQ(button.events, (std::vector<std::string>{"enter@250,350", "down@250,350", "up@250,350", "click@250,350",
                                                       "exit@250,350"}));
    world.DragScreen({250.f, 350.f}, {250.f, 380.f}, 3);
    EXPECT_EQ(button.Count("end"), 1);
}
