#pragma once
#include "engine/anim/ClipCurve.h"
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string_view>
#include <tuple>

class Transform;

namespace engine::detail {

// One property of one live object that a curve drives: its transform (transform properties, the
// active flag and, on a rect transform, the anchored position), its skinned mesh renderer and a
// blend-shape index, or its interface graphic.
// Curves are resolved against the hierarchy each time they are applied, so clips follow objects
// that are re-parented, added or destroyed between frames.
class AnimationTarget {
public:
    // None when nothing at `path` below `root` can take the curve.
    [[nodiscard]] static std::optional<AnimationTarget> Resolve(Transform& root, std::string_view path,
                                                                const ClipCurve& curve);

    [[nodiscard]] bool IsAlive() const { return static_cast<bool>(m_component); }
    [[nodiscard]] EAnimatedProperty GetProperty() const { return m_property; }
    [[nodiscard]] Vector4 Read() const;   // in the curve's value layout
    void Write(Vector4 value) const;      // nothing once the object is gone

    // Two targets are the same when they drive the same property of the same object.
    [[nodiscard]] std::tuple<InstanceId, int, int> Key() const
    {
        return {m_component.Id(), static_cast<int>(m_property), m_index};
    }

private:
    AnimationTarget(Handle<Component> component, EAnimatedProperty property, int index);

    Handle<Component> m_component;
    EAnimatedProperty m_property;
    int m_index = 0;
};

[[nodiscard]] Quaternion ToQuaternion(Vector4 xyzw);
[[nodiscard]] Vector4 ToVector(Quaternion rotation);

}  // namespace engine::detail
