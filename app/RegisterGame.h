#pragma once

// The one place where the game plugs into the engine: scenes, templates, component types,
// execution orders. The executable and the game tests both call it.
void RegisterGame();
