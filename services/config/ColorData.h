#pragma once
#include "engine/math/Color.h"

// An indexed colour of the dance screens' settings (judgement colours by index).
struct ColorData {
    int m_index = 0;
    Color m_color;
};
