/*
 * Builds the main menu over the coins fixture and keeps plain pointers to its parts for the tests.
 * The level is stored first, then the objects are built, then the level manager is initialised and
 * one frame run. The video helpers drive the publisher SDK directly, so a test decides when a
 * video is ready and how it ends.
 */
#include "support/game/MenuWorld.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelManager.h"
#include "flow/StarUI.h"
#include "engine/ui/Button.h"
#include "meta/CurrencyUI.h"
#include "meta/GameRvButton.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsHelper.h"

std::filesystem::path CoinsContent() { return std::filesystem::path(TEST_FIXTURES_DIR) / "coins" / "content"; }

MenuWorld::MenuWorld(int level, bool rendering)
{
    m_world = std::make_unique<TestWorld>(GameWorldOptions(CoinsContent(), rendering));
    Prefs::SetInt(LevelManager::LEVEL_KEY, level);
    {
        BuildContext context;
        m_levels = &context.Create("LevelManager").AddComponent<LevelManager>();
        Canvas& canvas = context.Ui().Canvas("MainCanvas");
        m_menu = &canvas.GetGameObject().AddComponent<GameMainUIManager>();
        GameObject& popups = context.CreateUI("BaseUI", &canvas.GetTransform());
        UiFactory::Stretch(*popups.GetRectTransform());
        m_popupRoot = &popups.GetTransform();
        m_stars = &BuildStarUI(context, canvas.GetTransform());
        m_coins = &BuildCurrencyUI(context, canvas.GetTransform());
    }
    m_levels->Init();
    m_world->Step();
}

void MenuWorld::SetLevel(int level)
{
    Prefs::SetInt(LevelManager::LEVEL_KEY, level);
    m_levels->Init();
}

void MenuWorld::SetVideoReady(bool ready)
{
    m_world->Sdk().SetRewardedReady(ready);
    // Polls at once, so the change is seen without waiting for the next regular poll.
    AdsHelper::TickRvReady();
}

void MenuWorld::AnswerVideosByHand()
{
    m_world->Sdk().SetVideoMode(EVideoMode::Manual);
    SetVideoReady(true);
}

void MenuWorld::PlayVideo(GameRvButton& button, bool watched)
{
    // Invokes the click handler directly, with no pointer input. Call AnswerVideosByHand first, so
    // that the video waits for ResolveVideo.
    button.GetComponent<Button>()->OnClick().Invoke();
    m_world->Step(2);
    m_world->Sdk().ResolveVideo(watched);
    m_world->Step(2);
}

bool MenuWorld::StepUntilWithin(float seconds, const std::function<bool()>& done)
{
    // Counts 60 frames to the second, rounded to the nearest: 1.5 seconds allows 90 frames.
    return m_world->StepUntil(done, static_cast<int>(seconds * 60.f + 0.5f));
}
