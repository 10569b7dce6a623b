#pragma once

class TestWorld;

// Stores the level to start at, as a player who reached it would have it saved: the daily reward,
// which opens by itself from its first level, counts as seen today so it does not cover the level.
// The caller relaunches the world to start there.
void SaveStartLevel(TestWorld& world, int level);
