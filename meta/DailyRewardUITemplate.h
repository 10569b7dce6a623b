#pragma once

class BuildContext;
class DailyRewardUI;
class Transform;

// The daily reward popup under `parent`, hidden: a dimmed screen with a window of seven cells (six
// days in two rows of three, the seventh across the window's width), the claim button, the video
// claim button, the countdown to the next free claim and a close button.
DailyRewardUI& BuildDailyRewardUI(BuildContext& context, Transform& parent);
