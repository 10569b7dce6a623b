#pragma once

class BuildContext;
class GameSettingUI;
class Transform;

// The settings screen under `parent`, hidden: a dimmed screen (a tap on it closes the screen) with
// a window of three switches (music, sound, vibration), the rate-us button, the privacy buttons
// and the close button.
GameSettingUI& BuildGameSettingUI(BuildContext& context, Transform& parent);
