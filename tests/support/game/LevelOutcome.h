#pragma once
#include <string>

class TestWorld;

// What a played level left behind, as the play-through tests read it.
namespace LevelOutcome {

// How many times the publisher SDK was called with `name`.
[[nodiscard]] int SdkCallCount(TestWorld& world, const std::string& name);
// The level's best stars as stored.
[[nodiscard]] int BestStars(int level);
// The level after `level` is the current one and has finished loading.
[[nodiscard]] bool NextLevelLoaded(int level);

}  // namespace LevelOutcome
