#pragma once
#include "engine/scene/Component.h"

// The main menu's begin screen, shown before each level; the level funnel shows it again before
// every level load so that its enable logic runs anew.
class GameBeginUI : public Component {};
