#pragma once

class BuildContext;
class MiniDanceUI;

// The rhythm dance's screen under its own canvas, below the main menu.
MiniDanceUI& BuildMiniDanceCanvas(BuildContext& context);
