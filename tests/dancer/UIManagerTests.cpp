/*
 * The screen manager is checked on the canvas that PoseScreensWorld builds: which screens are
 * active at the start, how a popup is placed under the popup root, and what a wrong template path
 * does. Each test makes its own world, so a popup or log line from one can't affect another.
 */
#include "PoseScreensWorld.h"

#include "dancer/GameUI.h"
#include "dancer/LoseUI.h"
#include "dancer/ProgressUI.h"
#include "dancer/StartUI.h"
#include "dancer/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "meta/UnlockUI.h"

#include <gtest/gtest.h>

TEST(UIManager, TheCanvasOpensOnTheStartScreen)
{
    PoseScreensWorld screens;
    UIManager& manager = screens.Screens();
    EXPECT_EQ(UIManager::Instance(), &manager);
    EXPECT_TRUE(screens.Start().GetGameObject().IsActiveSelf());
    EXPECT_FALSE(screens.Hud().GetGameObject().IsActiveSelf());
    EXPECT_FALSE(screens.Lose().GetGameObject().IsActiveSelf());
    EXPECT_FALSE(manager.m_splash->IsActiveSelf());
    EXPECT_TRUE(screens.Progress().GetGameObject().IsActiveSelf());
    manager.SetSplashActive(true);
    EXPECT_TRUE(manager.m_splash->IsActiveSelf());
}

TEST(UIManager, APopupIsStretchedOverTheCanvas)
{
    PoseScreensWorld screens;
    Transform* popup = screens.Screens().ShowUI(UnlockUI::TEMPLATE_PATH);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetParent(), screens.Screens().GetTransform().Find(UIManager::POPUP_ROOT));
    const RectTransform& rect = *popup->GetGameObject().GetRectTransform();
    // Anchors from 0 to 1 with zero offsets make the rectangle match its parent exactly, whatever
    // size the canvas has. A scale other than 1 would still spoil the fit, so it is checked too.
    EXPECT_EQ(rect.GetAnchorMin(), Vector2(0.f));
    EXPECT_EQ(rect.GetAnchorMax(), Vector2(1.f));
    EXPECT_EQ(rect.GetOffsetMin(), Vector2(0.f));
    EXPECT_EQ(rect.GetOffsetMax(), Vector2(0.f));
    EXPECT_EQ(popup->GetLocalScale(), Vector3(1.f));
    EXPECT_NE(popup->GetGameObject().GetComponent<UnlockUI>(), nullptr);
}

TEST(UIManager, AMissingTemplateIsAnErrorAndMakesNothing)
{
    PoseScreensWorld screens;
    Transform& canvas = *screens.Screens().GetTransform().Find(UIManager::POPUP_ROOT);
    // Children and errors are counted beforehand, so the test holds even if the start-up already
    // made some. The failed call must add exactly one error and no child.
    const int children = canvas.GetChildCount();
    const int errors = screens.World().Log().Count(ELogLevel::Error);
    EXPECT_EQ(screens.Screens().ShowUI("UI/NoSuchPopup"), nullptr);
    EXPECT_TRUE(screens.World().Log().Contains("未加载到对应资源：UI/NoSuchPopup"));
    EXPECT_EQ(screens.World().Log().Count(ELogLevel::Error), errors + 1);
    EXPECT_EQ(canvas.GetChildCount(), children);
}
