#pragma once

class BuildContext;
class GameObject;

// The template "UI/RewardUI": a dimmed screen with a window holding the item's icon in its glow,
// its name, and the "use", "earn" and "no thanks" buttons.
GameObject& BuildRewardUI(BuildContext& context);
// The template of the popup's icon group (the coloured icon over its grey one), which the popup
// copies when it opens.
GameObject& BuildRewardIconGroup(BuildContext& context);
