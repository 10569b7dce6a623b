#pragma once
#include "engine/ui/Graphic.h"

// An invisible interface element that still catches pointers over its rectangle.
class CommonMarkRaycast : public Graphic {
public:
    void PopulateParts(std::vector<UiMeshPart>& /*parts*/) const override {}
};
