#pragma once

class BuildContext;
class GameObject;

// The template "UI/UnlockUI": a dimmed screen with a window holding the item's name, its icon under
// a cover, the progress bar with its percentage, and the two pairs of choice buttons.
GameObject& BuildUnlockUI(BuildContext& context);
