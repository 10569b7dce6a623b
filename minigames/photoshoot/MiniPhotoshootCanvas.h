#pragma once

class BuildContext;
class MiniPhotoshootUI;

// The photoshoot's screen: the dress panel, the pose panel, the level's back button and the
// camera flash over everything.
MiniPhotoshootUI& BuildMiniPhotoshootCanvas(BuildContext& context);
// The row templates of the dress and pose lists.
void RegisterPhotoshootRowTemplates();
