#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"


// What a clip can drive on interface objects. The interface module's graphics and rect
// transforms implement these, so animation needs none of its headers: a curve finds the first
// component on its target object that implements the interface. (Blend shapes are driven on the
// object's SkinnedMeshRenderer.)

// The tint of an interface graphic ("graphic.color" and "graphic.alpha" curves).
class IGraphicColorTarget {
public:
    virtual ~IGraphicColorTarget() = default;
    [[nodiscard]] virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

// The anchored position of a rect transform ("anchoredPosition" curves).
class IAnchoredPositionTarget {
public:
    virtual ~IAnchoredPositionTarget() = default;
    [[nodiscard]] virtual Vector2 GetAnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vector2 position) = 0;
};
