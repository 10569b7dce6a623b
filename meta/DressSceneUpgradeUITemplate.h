#pragma once

class BuildContext;
class DressSceneUpgradeUI;
class Transform;

// The dressing room's upgrade panel "DressSceneUpgradeUI" under the menu canvas, hidden: a back
// button at the top left and, along the bottom, one row per track (floor, wall, decorations).
DressSceneUpgradeUI& BuildDressSceneUpgradeUI(BuildContext& context, Transform& canvas);
