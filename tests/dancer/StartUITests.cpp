#include "PoseScreensWorld.h"

#include "dancer/ProgressUI.h"
#include "dancer/StartUI.h"
#include "engine/audio/AudioLog.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "meta/CurrencyUI.h"
#include "meta/StageSelectPopup.h"
#include "sdk/haptics/HapticsRecorder.h"
#include "support/game/EventSpy.h"

#include <gtest/gtest.h>

namespace {

bool CoinsShown(const TestMenu& menu) { return menu.coins->m_root->IsActiveSelf(); }

// The menu's begin screen, which the start tap hides; its own logic is switched off, so that only
// the start screen shows the coins, which are hidden now.
void BeginScreenAndHiddenCoins(TestMenu& menu)
{
    GameObject& begin = GameObject::CreateUI("GameBeginUI", &menu.manager->GetTransform());
    GameBeginUI& screen = begin.AddComponent<GameBeginUI>();
    screen.SetEnabled(false);
    menu.manager->m_beginUI = Handle<GameBeginUI>(screen);
    menu.coins->Hide();
}

// The stage map's own template is not built yet: a bare popup stands in for it.
GameObject& BuildBareStageMap(BuildContext& context)
{
    GameObject& map = context.CreateUI("StageSelectPopup");
    map.AddComponent<StageSelectPopup>();
    return map;
}

}  // namespace

TEST(StartUI, TheTapStartsPlay)
{
    PoseScreensWorld screens(2, false, BeginScreenAndHiddenCoins);
    TestMenu& menu = screens.Menu();
    EXPECT_TRUE(CoinsShown(menu)) << "the start screen shows the coins";
    EXPECT_FALSE(screens.Progress().m_progressUI->IsActiveSelf()) << "the bar waits for play";

    EventSpy spy;
    screens.Start().m_startButton->OnClick().Invoke();
    EXPECT_EQ(spy.Keys(), (std::vector<std::string>{"StartGame"}));
    EXPECT_TRUE(spy.Dispatches().front().args.empty());
    EXPECT_FALSE(screens.Start().GetGameObject().IsActiveSelf());
    EXPECT_FALSE(CoinsShown(menu));
    EXPECT_FALSE(menu.manager->GameBeginUI()->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(menu.manager->IsContinue());
    EXPECT_EQ(screens.World().Haptics().Count(EHapticType::Success), 1);
    const AudioLog& audio = screens.World().Audio();
    EXPECT_EQ(audio.Count(EAudioAction::Play, StartUI::START_SOUND) + audio.Count(EAudioAction::OneShot, StartUI::START_SOUND), 1)
        << audio.Dump();
}

// While the stage map is open the coins wait for it to close, once.
TEST(StartUI, TheCoinsWaitForTheStageMap)
{
    PoseScreensWorld screens(2, false, [](TestMenu& menu) {
        BeginScreenAndHiddenCoins(menu);
        if (!PrefabRegistry::Has(StageSelectPopup::TEMPLATE_PATH)) {
            PrefabRegistry::Register(StageSelectPopup::TEMPLATE_PATH, &BuildBareStageMap);
        }
        ASSERT_NE(menu.manager->StageSelectPop(), nullptr);
        ASSERT_TRUE(menu.manager->IsSagaMapShowing());
    });
    TestMenu& menu = screens.Menu();
    EXPECT_FALSE(CoinsShown(menu));
    StageSelectPopup::OnStageUIClose.Invoke();
    EXPECT_TRUE(CoinsShown(menu));
    menu.coins->Hide();
    StageSelectPopup::OnStageUIClose.Invoke();
    EXPECT_FALSE(CoinsShown(menu)) << "the start screen listened once";
}
