#include "dancer/GameUI.h"
#include "dancer/PoseLevel.h"
#include "dancer/UIManager.h"
#include "engine/prefs/Prefs.h"
#include "flow/LevelFunnelMgr.h"
#include "engine/scene/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "meta/GameRvButton.h"
#include "meta/UnlockUI.h"
#include "engine/ui/Button.h"
#include "services/config/ConfigAssetEnums.h"
#include "support/game/PoseLevelWorld.h"
#include "support/game/Screenshot.h"
#include "dancer/Character.h"
#include "dancer/MainCameraFlag.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameMainUIManager.h"

#include <glm/common.hpp>

#include <set>
#include <string>

#include <gtest/gtest.h>

// The moments a new player meets first, drawn headless and written to "screenshots/player_<name>.png".
namespace {
constexpr int GoldenOpera = 20000008;  // a dark theatre stage

bool NoRenderer() { return RenderDevice::Current() == nullptr; }

struct ScreenBox {
    Vector2 min{0.f};
    Vector2 max{0.f};
    [[nodiscard]] bool Overlaps(const ScreenBox& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

// Where the posable dancer's body and outfit show on the screen (not the spotlight at her feet).
ScreenBox DancerOnScreen()
{
    Character* girl = PoseLevel::Instance()->GirlPoseController();
    const Camera& camera = *MainCameraFlag::Instance()->GetCamera();
    ScreenBox box{Vector2(1e9f), Vector2(-1e9f)};
    for (const SkinnedMeshRenderer* mesh : girl->GetGameObject().GetComponentsInChildren<SkinnedMeshRenderer>()) {
        const Bounds bounds = mesh->GetBounds();
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner{(i & 1) != 0 ? bounds.Max().x : bounds.Min().x, (i & 2) != 0 ? bounds.Max().y : bounds.Min().y,
                                 (i & 4) != 0 ? bounds.Max().z : bounds.Min().z};
            const Vector3 screen = camera.WorldToScreenPoint(corner);
            box.min = glm::min(box.min, Vector2(screen.x, screen.y));
            box.max = glm::max(box.max, Vector2(screen.x, screen.y));
        }
    }
    return box;
}

// An interface element's rectangle on the screen: overlay canvases place elements in screen pixels.
ScreenBox OnScreen(const Graphic& graphic)
{
    const auto corners = graphic.GetGameObject().GetRectTransform()->GetWorldCorners();
    ScreenBox box{Vector2(corners[0]), Vector2(corners[0])};
    for (const Vector3& corner : corners) {
        box.min = glm::min(box.min, Vector2(corner));
        box.max = glm::max(box.max, Vector2(corner));
    }
    return box;
}

bool IsSeen(const Graphic& graphic) { return graphic.IsActiveAndEnabled() && graphic.GetColor().a > 0.05f; }

// While her pose is judged nothing of the level's screens shows over the dancer, and each text shows
// once, on the level's screens and the menu together.
void ExpectTheDancerInFullViewAndEachTextOnce()
{
    const ScreenBox dancer = DancerOnScreen();
    for (const Graphic* graphic : UIManager::Instance()->GetGameObject().GetComponentsInChildren<Graphic>()) {
        if (IsSeen(*graphic)) {
            EXPECT_FALSE(OnScreen(*graphic).Overlaps(dancer)) << graphic->GetGameObject().GetName() << " covers the dancer";
        }
    }
    std::multiset<std::string> texts;
    for (Component* root : {static_cast<Component*>(UIManager::Instance()), static_cast<Component*>(GameMainUIManager::Instance())}) {
        for (const Text* text : root->GetGameObject().GetComponentsInChildren<Text>()) {
            if (IsSeen(*text) && !text->GetText().empty()) {
                texts.insert(text->GetText());
            }
        }
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(texts.count(text), 1u) << "\"" << text << "\" shows more than once";
    }
}

}  // namespace

TEST(PlayerView, LevelOneFirstPose)
{
    PoseLevelWorld game(1, true);
    if (NoRenderer()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(game.StepUntilStartScreen());
    SaveScreenshot(game.World(), "player_level1_menu");
    game.TapStart();
    game.World().StepSeconds(2.2f);  // the call to action and the guide hand
    SaveScreenshot(game.World(), "player_level1_first_pose");
    ExpectTheDancerInFullViewAndEachTextOnce();
}

TEST(PlayerView, LevelFourSideOnHandles)
{
    PoseLevelWorld game(4, true);
    if (NoRenderer()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    SaveScreenshot(game.World(), "player_level4_handles");
    ExpectTheDancerInFullViewAndEachTextOnce();
}

TEST(PlayerView, LevelEightThumbnail)
{
    PoseLevelWorld game(8, true);
    if (NoRenderer()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();
    game.World().StepSeconds(0.6f);  // the thumbnail opens enlarged
    SaveScreenshot(game.World(), "player_level8_thumbnail_enlarged");
    ASSERT_TRUE(game.StepUntilHandlesShown());
    SaveScreenshot(game.World(), "player_level8_thumbnail");
    ExpectTheDancerInFullViewAndEachTextOnce();
}

TEST(PlayerView, TheatreStageTitle)
{
    PoseLevelWorld game(7, true);
    if (NoRenderer()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    Prefs::SetInt(ToString(EItemType::Environment), GoldenOpera);
    Prefs::Save();
    game.World().Relaunch();
    ASSERT_TRUE(game.StepUntilStartScreen());
    SaveScreenshot(game.World(), "player_theatre_title");
    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    SaveScreenshot(game.World(), "player_theatre_play");
    ExpectTheDancerInFullViewAndEachTextOnce();
}

// The popup that ends level 2 of a first pass, opened over the next level's start screen on the
// shipped content.
TEST(PlayerView, UnlockPopupWithItsIcon)
{
    PoseLevelWorld game(3, true);
    if (NoRenderer()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();  // the menu's begin screen gives way, as at a level end
    const auto row = LevelFunnelMgr::Instance()->GetLevelFunnelsByLevel(2);
    ASSERT_TRUE(row.has_value());
    Transform* made = UIManager::Instance()->ShowUI(UnlockUI::TEMPLATE_PATH);
    ASSERT_NE(made, nullptr);
    UnlockUI& popup = *made->GetGameObject().GetComponent<UnlockUI>();
    popup.Init(*row, [] {});
    game.World().StepSeconds(1.f);  // the popup has grown in and its bar is filling
    SaveScreenshot(game.World(), "player_unlock_popup");
    for (const Handle<Image>& icon : {popup.rewardIconGrey, popup.rewardIcon}) {
        ASSERT_TRUE(icon);
        EXPECT_NE(icon->GetSprite(), nullptr) << icon->GetGameObject().GetName() << " shows the item's own picture";
        EXPECT_FALSE(OnScreen(*popup.m_textItem).Overlaps(OnScreen(*icon))) << "the item's name clears its icon";
    }
    const Image& glow = *popup.light->GetComponent<Image>();
    EXPECT_FALSE(OnScreen(*popup.m_textItem).Overlaps(OnScreen(glow))) << "the item's name clears the icon's glow";
}
