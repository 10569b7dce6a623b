/*
 * Tests the guide layer, which shows a pointing hand and a mask and can lift a UI object out of
 * its parent so that it stands above the rest. The fixture builds the layer by hand beside a panel
 * that holds one button. The lifting case moves the button over and back, and checks its parent,
 * position and scale against the values read before the first lift.
 */
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/GuideUI.h"
#include "framework/Widget/TemplateUi.h"
#include "support/MathAssertions.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

namespace {
class GuideUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_world = std::make_unique<MenuWorld>();
        BuildContext context;
        GameObject& layer = context.CreateUI("GuideUI", &m_world->PopupRoot());
        m_guide = &layer.AddComponent<GuideUI>();
        // The mask and the hand are assigned here because the layer is built in code and not from
        // a prefab.
        m_guide->m_mask = Handle<Image>(TemplateUi::Backdrop(layer.GetTransform(), "Mask", TemplateUi::Dim));
        m_guide->m_handTips = Handle<GameObject>(
            TemplateUi::Box(layer.GetTransform(), "Hand", TemplateUi::White, Vector2(0.f), Vector2(60.f)).GetGameObject());
        GameObject& panel = context.CreateUI("Panel", &m_world->PopupRoot());
        TemplateUi::Place(panel, Vector2(0.5f), Vector2(100.f, 50.f), Vector2(300.f));
        m_panel = &panel.GetTransform();
        m_button = &TemplateUi::Box(*m_panel, "Button", TemplateUi::Pink, Vector2(20.f, -30.f), Vector2(80.f)).GetTransform();
        // A scale other than 1 lets the test tell a restored scale from a default one.
        m_button->SetLocalScale(Vector3(1.5f));
    }

    // Owns the scene. The raw pointers below refer to objects inside it and are valid only while
    // it lives.
    std::unique_ptr<MenuWorld> m_world;
    GuideUI* m_guide = nullptr;
    Transform* m_panel = nullptr;
    Transform* m_button = nullptr;
};
}  // namespace

TEST_F(GuideUITest, StartsWithTheHandAndTheMaskHidden)
{
    EXPECT_FALSE(m_guide->m_mask->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(m_guide->m_handTips->IsActiveSelf());
    // One call both shows the hand and places it, and the point is a world position, not one local
    // to the layer.
    m_guide->ShowHandTips(Vector3(200.f, 300.f, 0.f));
    EXPECT_TRUE(m_guide->m_handTips->IsActiveSelf());
    EXPECT_TRUE(VectorsNear(m_guide->m_handTips->GetTransform().GetPosition(), Vector3(200.f, 300.f, 0.f), 1e-3f));
    m_guide->SetMaskActive(true);
    m_guide->SetMaskColor(TemplateUi::Pink);
    EXPECT_TRUE(m_guide->m_mask->GetGameObject().IsActiveSelf());
    EXPECT_EQ(m_guide->m_mask->GetColor(), TemplateUi::Pink);
}

TEST_F(GuideUITest, ALiftedObjectGoesBackAsItWasFirstFound)
{
    const Vector3 world = m_button->GetPosition();
    const Vector3 local = m_button->GetLocalPosition();
    m_guide->MoveToGuideUI(*m_button);
    EXPECT_EQ(m_button->GetParent(), &m_guide->GetTransform());
    EXPECT_TRUE(VectorsNear(m_button->GetPosition(), world, 1e-3f)) << "lifted where it was on screen";
    // Moving the button while it is lifted makes a wrong second record visible: it would hold this
    // zero position and the guide layer as parent, and the way back would end there.
    m_button->SetLocalPosition(Vector3(0.f));
    m_guide->MoveToGuideUI(*m_button);  // a second lift keeps the first record

    m_guide->BackToOriginUI(*m_button);
    EXPECT_EQ(m_button->GetParent(), m_panel);
    // The local position is compared because the button is under its panel again; it must equal
    // the value read before the first lift.
    EXPECT_TRUE(VectorsNear(m_button->GetLocalPosition(), local, 1e-3f));
    EXPECT_TRUE(VectorsNear(m_button->GetLocalScale(), Vector3(1.5f), 1e-5f));

    // An object without a record must keep its parent, so callers may send back something they
    // never lifted.
    m_guide->BackToOriginUI(*m_panel);  // never lifted: nothing happens
    EXPECT_EQ(m_panel->GetParent(), &m_world->PopupRoot());
}
