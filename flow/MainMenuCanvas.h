#pragma once

class BuildContext;
class GameBeginUI;
class GameMainUIManager;
class Transform;

// The persistent menu canvas "MainCanvas" of the first scene on the 720 x 1280 design: the popup
// root "BaseUI", the begin screen with its buttons and level strip, the in-level screen, the star
// counter, the coin display, the offline notice, the daily reward, the settings screen and the
// tutorial layer.
GameMainUIManager& BuildMainMenu(BuildContext& context);

// The begin screen's level strip under `parent`: a bar through `nodes` level nodes, its fill, and
// the nodes, `spacing` apart, set as the begin screen's strip.
void BuildLevelStrip(GameBeginUI& begin, Transform& parent, int nodes, float spacing);
