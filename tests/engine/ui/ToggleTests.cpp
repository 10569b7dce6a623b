/*
 * Drives toggles with injected taps and checks their state, their mark and their change events,
 * alone and in a group. MakeToggle builds a 100 x 100 toggle at a chosen x, and Tap sends the
 * input and steps the world, so results can be read as soon as it returns.
 */
#include "TestWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

namespace {

class ToggleFixture : public ::testing::Test {
protected:
    TestWorld world;
    Canvas& canvas = MakeTestCanvas("Canvas");

    Toggle& MakeToggle(const std::string& name, float x)
    {
        Image& background = MakeBox(canvas.GetTransform(), name, {x, 0.f}, {x + 100.f, 100.f});
        auto& toggle = background.GetGameObject().AddComponent<Toggle>();
        Image& mark = MakeBox(background.GetTransform(), "Mark", {0.f, 0.f}, {50.f, 50.f});
        // The mark lies over part of the background. It ignores pointer hits so that the
        // background, which carries the Toggle, receives them.
        mark.SetRaycastTarget(false);
        toggle.SetGraphic(&mark);
        return toggle;
    }
    void Tap(Vector2 position)
    {
        InputInjector::Current().Tap(position);
        world.Step(2);
    }
};

}  // namespace

TEST_F(ToggleFixture, ClickFlipsItAndShowsItsMark)
{
    Toggle& toggle = MakeToggle("Music", 0.f);
    std::vector<bool> changes;
    toggle.OnValueChanged().AddListener(toggle, [&changes](bool on) { changes.push_back(on); });
    // A new toggle starts on, so the first tap switches it off and the second one back on.
    Tap({50.f, 50.f});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FLOAT_EQ(toggle.GetGraphic()->GetTint().a, 0.f);
    Tap({50.f, 50.f});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FLOAT_EQ(toggle.GetGraphic()->GetTint().a, 1.f);
    toggle.SetIsOnWithoutNotify(false);
    // The last change was made without notifying, so the list holds just the two taps.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ToggleFixture, GroupKeepsExactlyOneOn)
{
    auto& group = canvas.GetGameObject().AddComponent<ToggleGroup>();
    Toggle& first = MakeToggle("First", 0.f);
    Toggle& second = MakeToggle("Second", 200.f);
    // Done before joining, so that the group starts with one toggle on, the first.
    second.SetIsOnWithoutNotify(false);
    first.SetGroup(&group);
    second.SetGroup(&group);
    // x = 250 falls in the second toggle, which spans 200..300. Switching it on must switch the
    // first one off.
    Tap({250.f, 50.f});
    EXPECT_TRUE(second.IsOn());
    EXPECT_FALSE(first.IsOn());
    Tap({250.f, 50.f});
    EXPECT_TRUE(second.IsOn()) << "the one that is on stays on";

    // With this allowed, the same tap that had no effect before now leaves the group with none on.
    group.SetAllowSwitchOff(true);
    Tap({250.f, 50.f});
    EXPECT_FALSE(group.AnyTogglesOn());
}
