#pragma once
#ifdef GAME_DEBUG_TOOLS
#include <string>

// The game's options on the development build's debug panel: jump to a level, retry or finish the
// running level, unlock items, change the coin balance, pick the graphics quality and the screen
// resolution.
class GameDebugOptions {
public:
    static inline const std::string Group = "Game";
    static constexpr int Coins[] = {50, 100, 1000, 10000};

    // Adds the options (again, replacing them, when called again).
    static void Register();

    // Read: the level being played. Write: that level is started next; a value below 1 means
    // level 1, so the stored level never drops to 0 or below.
    [[nodiscard]] int Level() const;
    void SetLevel(int value);
    [[nodiscard]] int UnlockItemID() const { return m_unlockItemID; }
    // Remembers the id and unlocks that item when the item table has it.
    void SetUnlockItemID(int id);

    static void RetryLevel();
    static void CompleteLevel();
    static void UnlockAllItem();

private:
    int m_unlockItemID = 0;
};
#endif
