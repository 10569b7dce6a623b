#pragma once
#include "engine/math/Rect.h"

namespace Vantel {

// The screen's safe area for code (the banner background reads it).
class SafeAreaBinding {
public:
    [[nodiscard]] static Rect SafeArea();
    // Whether the safe area leaves out any part of the screen (each edge compared approximately).
    [[nodiscard]] static bool IsSafeAreaInserts();
};

}  // namespace Vantel
