#pragma once

class GameObject;

// Dresses a mini-game's dancer: the player's chosen items, then the first item the level offers,
// so she shows the reward she is playing for.
class MiniGameDresser {
public:
    static void DressForLevel(GameObject& dancer);
};
