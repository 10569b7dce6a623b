#pragma once
#include "support/TestWorld.h"

#include <functional>
#include <memory>

// The game started from its first scene on the shipped content (or `content`) and file
// preferences, relaunched on `level`, as the mini-games' play-through worlds start.
[[nodiscard]] std::unique_ptr<TestWorld> LaunchGameOnLevel(int level, bool rendering,
                                                           const std::filesystem::path& content = GameContent());
// Steps until `controllerReady` holds, the level has finished loading and the loading screen is
// gone; false on timeout.
bool StepUntilLevelReady(TestWorld& world, const std::function<bool()>& controllerReady, int maxFrames);
