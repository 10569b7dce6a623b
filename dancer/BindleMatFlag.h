#pragma once
#include "engine/scene/Component.h"

#include <string_view>

// Marks an object whose first material can be swapped for another by resource path.
class BindleMatFlag : public Component {
public:
    // Material 0 of the mesh renderer here becomes a copy of the material at the path; the other
    // slots stay. A missing material or renderer changes nothing, logged.
    void RefreshMat(std::string_view materialPath);
};
