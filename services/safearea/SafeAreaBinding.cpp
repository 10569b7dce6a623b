/*
 * Reads the screen's safe area afresh on each call and keeps no state.
 */
#include "services/safearea/SafeAreaBinding.h"

#include "engine/math/Math.h"
#include "engine/ui/Screen.h"

namespace Vantel {

Rect SafeAreaBinding::SafeArea() { return Screen::SafeArea(); }

// On a 1080 by 2400 screen, an area 2300 high gives true; tiny float differences do not.
bool SafeAreaBinding::IsSafeAreaInserts()
{
    const Rect area = Screen::SafeArea();
    return !Math::Approximately(area.x, 0.f) || !Math::Approximately(area.y, 0.f) ||
           !Math::Approximately(area.width, static_cast<float>(Screen::Width())) ||
           !Math::Approximately(area.height, static_cast<float>(Screen::Height()));
}

}  // namespace Vantel
