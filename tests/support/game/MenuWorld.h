#pragma once
#include "support/TestWorld.h"

#include <memory>
#include <string>

class CurrencyUI;
class GameRvButton;
class GameMainUIManager;
class LevelManager;
class StarUI;
class Transform;

// The game's templates registered over a small level table (tests/fixtures/coins), the level
// manager at a level, and the menu canvas "MainCanvas" with its popup root "BaseUI", the star
// counter and the coin display, all started.
class MenuWorld {
public:
    explicit MenuWorld(int level = 1, bool rendering = false);

    TestWorld& World() { return *m_world; }
    GameMainUIManager& Menu() { return *m_menu; }
    CurrencyUI& Coins() { return *m_coins; }
    StarUI& Stars() { return *m_stars; }
    Transform& PopupRoot() { return *m_popupRoot; }
    LevelManager& Levels() { return *m_levels; }

    // Stores the level and lets the level manager read it again.
    void SetLevel(int level);
    // Makes rewarded videos ready or not, as the once-a-second poll then sees them.
    void SetVideoReady(bool ready);
    // Videos are ready, and each one shows until the test ends it (PlayVideo, or the SDK's
    // ResolveVideo).
    void AnswerVideosByHand();
    // Taps the button, lets its video show, ends it and lets the result arrive.
    void PlayVideo(GameRvButton& button, bool watched);
    // Steps until `done` or `seconds` of game time have passed; false on timeout.
    bool StepUntilWithin(float seconds, const std::function<bool()>& done);

private:
    std::unique_ptr<TestWorld> m_world;
    GameMainUIManager* m_menu = nullptr;
    CurrencyUI* m_coins = nullptr;
    StarUI* m_stars = nullptr;
    Transform* m_popupRoot = nullptr;
    LevelManager* m_levels = nullptr;
};

std::filesystem::path CoinsContent();
