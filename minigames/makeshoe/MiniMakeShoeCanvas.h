#pragma once

class BuildContext;
class MiniMakeShoeUI;

// The pointe-shoe level's screen, under the main menu.
MiniMakeShoeUI& BuildMiniMakeShoeCanvas(BuildContext& context);
