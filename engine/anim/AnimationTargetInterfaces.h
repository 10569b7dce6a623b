#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

#include <string_view>

// What a clip can drive besides transforms and active flags. Components of other modules (skinned
// meshes, interface graphics, rect transforms) implement these, so animation needs none of their
// headers: a curve finds the first component on its target object that implements the interface.

// Blend-shape weights of a mesh, 0..100 ("blendShape.<name>" curves).
class IBlendShapeTarget {
public:
    virtual ~IBlendShapeTarget() = default;
    [[nodiscard]] virtual int FindBlendShape(std::string_view name) const = 0;  // -1 when absent
    [[nodiscard]] virtual float GetBlendShapeWeight(int index) const = 0;
    virtual void SetBlendShapeWeight(int index, float weight) = 0;
};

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
