#pragma once
#include "engine/scene/Component.h"

namespace Zelko {

// Gives the button on its object a click listener that does nothing; the button's own listeners
// and sounds are unchanged.
class UIButtonSound : public Component {
public:
    void Awake() override;
};

}  // namespace Zelko
