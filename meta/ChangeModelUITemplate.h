#pragma once

class BuildContext;
class GameObject;
#include <string>

// The wardrobe popup "UI/ChangeModelUI": a window with the tab row, one grid page per tab, the
// buy button, the hidden video button and the close button over a dimmed background.
GameObject& BuildChangeModelUI(BuildContext& context);
extern const std::string ChangeModelRowTemplate;
// One grid row "UI/ChangeModelUI/Row": three item cells side by side.
GameObject& BuildChangeModelRow(BuildContext& context);
