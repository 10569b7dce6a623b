#pragma once

class CurrencyUI;
class GameMainUIManager;
class GuideUI;
class StarUI;
class StorylineUI;

// The parts of the persistent menu that the level ends use: the menu manager with its popup root
// "BaseUI", the tutorial layer holding the storyline card, the star counter and the coin display.
struct TestMenu {
    GameMainUIManager* manager = nullptr;
    GuideUI* guide = nullptr;
    StorylineUI* story = nullptr;
    StarUI* stars = nullptr;
    CurrencyUI* coins = nullptr;

    // Needs the game's templates registered.
    static TestMenu Build();
};
