#pragma once

// The main menu's screens as a mini-game shows and hides them around its play.
class MiniGameMenuScreens {
public:
    // The begin screen goes, unless the dressing room is showing over the level.
    static void HideBeginScreenUnlessDressing();
    // The menu's in-play screen.
    static void SetInPlayScreenShown(bool shown);
};
