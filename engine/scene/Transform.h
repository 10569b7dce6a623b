/*
 * Declares the placement component of a scene object: its local position, rotation and scale, and
 * its links to a parent and children. World values are derived from the local ones through the
 * parent chain, and a change marks the cached matrices of the subtree stale. The links are plain
 * pointers that own nothing; SetParent keeps both ends in step.
 */
#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

enum class ESpace { World, Self };

// Position, rotation and scale relative to the parent, with cached world matrices.
// Left-handed, +Y up, +Z forward; Euler angles in degrees applied Z, then X, then Y.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    [[nodiscard]] glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& position);
    [[nodiscard]] const glm::vec3& GetLocalPosition() const { return m_localPosition; }
    // SetPosition and Translate arrive here, so an override sees them. SetParent writes the field
    // directly and reports through OnParentChanged instead.
    virtual void SetLocalPosition(const glm::vec3& position);
    [[nodiscard]] glm::quat GetRotation() const;
    void SetRotation(const glm::quat& rotation);
    [[nodiscard]] const glm::quat& GetLocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    [[nodiscard]] glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& euler);
    [[nodiscard]] glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& euler);
    [[nodiscard]] const glm::vec3& GetLocalScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& scale);
    [[nodiscard]] glm::vec3 GetLossyScale() const;

    [[nodiscard]] glm::vec3 GetForward() const;
    void SetForward(const glm::vec3& forward);
    [[nodiscard]] glm::vec3 GetRight() const;
    [[nodiscard]] glm::vec3 GetUp() const;

    // With worldPositionStays false the local values are kept, so the object takes on the new
    // parent's space. A request that would form a loop is logged and dropped.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform* GetParent() const { return m_parent; }
    [[nodiscard]] Transform& GetRoot();
    [[nodiscard]] int GetChildCount() const { return static_cast<int>(m_children.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    // The live list: copy it before a loop that reparents or destroys children.
    [[nodiscard]] const std::vector<Transform*>& Children() const { return m_children; }
    // A direct child's name or a relative path "Mask/Screenshoot"; inactive children included.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    [[nodiscard]] int GetSiblingIndex() const;
    // Clamped to the valid range; does nothing on a root.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    void Rotate(const glm::vec3& euler, ESpace space = ESpace::Self);
    void Translate(const glm::vec3& delta, ESpace space = ESpace::Self);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& direction) const;
    [[nodiscard]] glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    [[nodiscard]] glm::vec3 TransformVector(const glm::vec3& vector) const;
    [[nodiscard]] const glm::mat4& GetLocalToWorldMatrix() const;
    [[nodiscard]] glm::mat4 GetWorldToLocalMatrix() const;

protected:
    // Subclasses (RectTransform) react when their parent changes; `worldPositionStays` says whether
    // the world placement (true) or the local one (false) was kept.
    virtual void OnParentChanged(bool /*worldPositionStays*/) {}
    void MarkDirty();

private:
    friend class GameObject;
    // World sets m_parent and m_children itself when it creates and destroys objects, without
    // going through SetParent.
    friend class engine::detail::World;

    glm::vec3 m_localPosition{0.f};
    // Identity, with w given first.
    glm::quat m_localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 m_localScale{1.f};
    Transform* m_parent = nullptr;
    // In sibling order, which also decides the Awake order between components of equal execution
    // order.
    std::vector<Transform*> m_children;
    // Usable only while m_dirty is false; the const getter refills it.
    mutable glm::mat4 m_localToWorld{1.f};
    mutable bool m_dirty = true;
};
