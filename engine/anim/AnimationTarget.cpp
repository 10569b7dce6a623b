/*
 * Turns a curve's property and object path into a live component that can be read and written as a
 * Vector4. Resolve does the checking: it picks the component type that fits the property and gives
 * no target if that is missing. Read and Write then switch on the same property and rely on that
 * pairing. Both go through the handle first, so a component destroyed after resolving reads as
 * zeros and ignores writes.
 */
#include "engine/anim/AnimationTarget.h"

#include "engine/math/Quat.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {

namespace {

// Null on a type mismatch. Read and Write use the result unchecked, which holds only while Resolve
// pairs each property with the component type cast to here.
template <class T>
T* As(const Handle<Component>& component)
{
    return dynamic_cast<T*>(component.Get());
}

}  // namespace

// The quaternion constructor takes w first, while curve values keep it last: the vector (0, 0, 0,
// 1) becomes Quaternion(1, 0, 0, 0), the identity.
Quaternion ToQuaternion(Vector4 xyzw) { return Quaternion(xyzw.w, xyzw.x, xyzw.y, xyzw.z); }

Vector4 ToVector(Quaternion rotation) { return Vector4(rotation.x, rotation.y, rotation.z, rotation.w); }

AnimationTarget::AnimationTarget(Handle<Component> component, EAnimatedProperty property, int index)
    : m_component(std::move(component)), m_property(property), m_index(index)
{
}

std::optional<AnimationTarget> AnimationTarget::Resolve(Transform& root, std::string_view path, const ClipCurve& curve)
{
    Transform* transform = root.Find(path);
    if (transform == nullptr) {
        return std::nullopt;
    }
    const GameObject& object = transform->GetGameObject();
    switch (curve.GetProperty()) {
    case EAnimatedProperty::BlendShape: {
        // The index is looked up in the renderer's mesh each time, so a mesh swap is followed.
        SkinnedMeshRenderer* renderer = object.GetComponent<SkinnedMeshRenderer>();
        const Mesh* mesh = renderer != nullptr ? renderer->GetSharedMesh().get() : nullptr;
        // A missing renderer, a missing mesh and an unknown shape name all end as a negative
        // index, so one test below rejects the three.
        const int index = mesh != nullptr ? mesh->GetBlendShapeIndex(curve.GetBlendShapeName()) : -1;
        if (index < 0) {
            return std::nullopt;
        }
        return AnimationTarget(renderer, curve.GetProperty(), index);
    }
    case EAnimatedProperty::GraphicAlpha:
    case EAnimatedProperty::GraphicColor: {
        Graphic* graphic = object.GetComponent<Graphic>();
        return graphic != nullptr ? std::optional(AnimationTarget(graphic, curve.GetProperty(), 0)) : std::nullopt;
    }
    case EAnimatedProperty::AnchoredPosition: {
        // The anchored position exists only on a RectTransform, so the curve finds no target on an
        // object with a plain transform.
        auto* rect = dynamic_cast<RectTransform*>(transform);
        return rect != nullptr ? std::optional(AnimationTarget(rect, curve.GetProperty(), 0)) : std::nullopt;
    }
    // These need no extra component: the transform itself is the target, and for Active it leads
    // to the game object. Their index is a constant 0 because Key includes it, and equal targets
    // must give equal keys.
    case EAnimatedProperty::LocalRotation:
    case EAnimatedProperty::LocalPosition:
    case EAnimatedProperty::LocalScale:
    case EAnimatedProperty::LocalEuler:
    case EAnimatedProperty::Active:
        break;
    }
    return AnimationTarget(transform, curve.GetProperty(), 0);
}

// Scalars are returned in x and unused lanes are zero, the same layout Write expects, so a value
// read here can be written back.
Vector4 AnimationTarget::Read() const
{
    Component* component = m_component.Get();
    if (component == nullptr) {
        return Vector4(0.0f);
    }
    const Transform& transform = component->GetTransform();
    switch (m_property) {
    case EAnimatedProperty::LocalRotation:
        return ToVector(transform.GetLocalRotation());
    case EAnimatedProperty::LocalPosition:
        return Vector4(transform.GetLocalPosition(), 0.0f);
    case EAnimatedProperty::LocalScale:
        return Vector4(transform.GetLocalScale(), 0.0f);
    case EAnimatedProperty::LocalEuler:
        return Vector4(transform.GetLocalEulerAngles(), 0.0f);
    case EAnimatedProperty::Active:
        // The object's own flag, not whether its parents are active too, since that is the flag
        // SetActive changes in Write.
        return Vector4(component->GetGameObject().IsActiveSelf() ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f);
    case EAnimatedProperty::BlendShape:
        return Vector4(As<SkinnedMeshRenderer>(m_component)->GetBlendShapeWeight(m_index), 0.0f, 0.0f, 0.0f);
    case EAnimatedProperty::GraphicAlpha:
        return Vector4(As<Graphic>(m_component)->GetColor().a, 0.0f, 0.0f, 0.0f);
    case EAnimatedProperty::GraphicColor: {
        const Color color = As<Graphic>(m_component)->GetColor();
        return Vector4(color.r, color.g, color.b, color.a);
    }
    case EAnimatedProperty::AnchoredPosition:
        return Vector4(As<RectTransform>(m_component)->GetAnchoredPosition(), 0.0f, 0.0f);
    }
    return Vector4(0.0f);
}

void AnimationTarget::Write(Vector4 value) const
{
    Component* component = m_component.Get();
    if (component == nullptr) {
        return;
    }
    Transform& transform = component->GetTransform();
    switch (m_property) {
    case EAnimatedProperty::LocalRotation:
        transform.SetLocalRotation(ToQuaternion(value));
        return;
    case EAnimatedProperty::LocalPosition:
        transform.SetLocalPosition(Vector3(value));
        return;
    case EAnimatedProperty::LocalScale:
        transform.SetLocalScale(Vector3(value));
        return;
    case EAnimatedProperty::LocalEuler:
        // Stored as a rotation, so a LocalEuler and a LocalRotation target on one object write the
        // same state although their keys differ; the later write wins.
        transform.SetLocalRotation(Quat::Euler(Vector3(value)));
        return;
    case EAnimatedProperty::Active:
        // A flag has no in-between, so a fractional value is cut at one half: 0.4 deactivates the
        // object, 0.5 activates it.
        component->GetGameObject().SetActive(value.x >= 0.5f);
        return;
    case EAnimatedProperty::BlendShape:
        As<SkinnedMeshRenderer>(m_component)->SetBlendShapeWeight(m_index, value.x);
        return;
    case EAnimatedProperty::GraphicAlpha: {
        auto* graphic = As<Graphic>(m_component);
        // The current colour is read first so that only alpha changes; red, green and blue keep
        // what the graphic has now.
        Color color = graphic->GetColor();
        color.a = value.x;
        graphic->SetColor(color);
        return;
    }
    case EAnimatedProperty::GraphicColor:
        As<Graphic>(m_component)->SetColor(Color(value.r, value.g, value.b, value.a));
        return;
    case EAnimatedProperty::AnchoredPosition:
        As<RectTransform>(m_component)->SetAnchoredPosition(Vector2(value));
        return;
    }
}

}  // namespace engine::detail
