/*
 * Computes local and world placement for a tree of transforms and edits that tree. Local position,
 * rotation and scale are the stored truth; the world matrix is a cache rebuilt on demand, after
 * the parent's. World setters convert into the parent's space and pass through the local setters,
 * which mark the subtree dirty. SetParent relinks the child lists, then tells the World, which
 * updates scene roots and activity and may run component hooks.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>


Transform::~Transform() = default;

// A clean transform has clean ancestors, because building its matrix builds theirs. A dirty child
// therefore already has a dirty subtree, and the walk can stop there. Code that changes a local
// value or a parent link must call this, or readers keep the old matrix.
void Transform::MarkDirty()
{
    m_dirty = true;
    for (Transform* child : m_children) {
        if (!child->m_dirty) {
            child->MarkDirty();
        }
    }
}

const glm::mat4& Transform::GetLocalToWorldMatrix() const
{
    if (m_dirty) {
        // Applied right to left: scale, rotate, then move. With scale 2, no rotation and position
        // (1, 0, 0), the local point (1, 0, 0) lands at (3, 0, 0) in the parent's space.
        glm::mat4 local = glm::translate(glm::mat4(1.f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                          glm::scale(glm::mat4(1.f), m_localScale);
        m_localToWorld = m_parent != nullptr ? m_parent->GetLocalToWorldMatrix() * local : local;
        m_dirty = false;
    }
    return m_localToWorld;
}

// Needs a non-zero scale on each axis up the chain, since a flattened matrix has no inverse.
glm::mat4 Transform::GetWorldToLocalMatrix() const { return glm::inverse(GetLocalToWorldMatrix()); }

glm::vec3 Transform::GetPosition() const { return glm::vec3(GetLocalToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& position)
{
    SetLocalPosition(m_parent != nullptr ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetLocalPosition(const glm::vec3& position)
{
    m_localPosition = position;
    MarkDirty();
}

glm::quat Transform::GetRotation() const
{
    // Composed from quaternions up the chain instead of read from the matrix, so scale does not
    // disturb it; the result is not cached.
    return m_parent != nullptr ? m_parent->GetRotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const glm::quat& rotation)
{
    // Takes the parent's turn out first: under a parent at 90 degrees about Y, a world yaw of 120
    // is stored as 30.
    SetLocalRotation(m_parent != nullptr ? glm::inverse(m_parent->GetRotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(const glm::quat& rotation)
{
    // Restores unit length, so rounding from repeated Rotate calls does not build up and distort
    // the matrix.
    m_localRotation = glm::normalize(rotation);
    MarkDirty();
}

glm::vec3 Transform::GetEulerAngles() const { return Quat::EulerAngles(GetRotation()); }
void Transform::SetEulerAngles(const glm::vec3& euler) { SetRotation(Quat::Euler(euler)); }
glm::vec3 Transform::GetLocalEulerAngles() const { return Quat::EulerAngles(m_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& euler) { SetLocalRotation(Quat::Euler(euler)); }

void Transform::SetLocalScale(const glm::vec3& scale)
{
    m_localScale = scale;
    MarkDirty();
}

glm::vec3 Transform::GetLossyScale() const
{
    // A per-axis product that ignores rotation between levels, so it is an approximation for a
    // rotated child under uneven scale.
    return m_parent != nullptr ? m_parent->GetLossyScale() * m_localScale : m_localScale;
}

glm::vec3 Transform::GetForward() const { return GetRotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::GetRight() const { return GetRotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::GetUp() const { return GetRotation() * glm::vec3(0, 1, 0); }


void Transform::SetForward(const glm::vec3& forward) { SetRotation(Quat::LookRotation(forward, glm::vec3(0, 1, 0))); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp)
{
    SetRotation(Quat::LookRotation(target - GetPosition(), worldUp));
}

void Transform::Rotate(const glm::vec3& euler, ESpace space)
{
    const glm::quat delta = Quat::Euler(euler);
    if (space == ESpace::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(m_localRotation * delta);
    } else {
        SetRotation(delta * GetRotation());
    }
}

void Transform::Translate(const glm::vec3& delta, ESpace space)
{
    // TransformDirection leaves scale out, so a Self step of (0, 0, 1) is one world unit forward
    // whatever the scale.
    SetPosition(GetPosition() + (space == ESpace::Self ? TransformDirection(delta) : delta));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const
{
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(point, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const
{
    return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(point, 1.f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return GetRotation() * direction; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const
{
    return glm::inverse(GetRotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const
{
    // With w at 0 the translation drops out but scale stays, unlike in TransformDirection.
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(vector, 0.f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_parent) {
        return;
    }
    // Starting at the new parent also catches parenting a transform to itself. A loop in the links
    // would make the upward walks endless.
    for (Transform* p = parent; p != nullptr; p = p->m_parent) {
        if (p == this) {
            Log::Error("Transform->SetParent: " + GetGameObject().GetName() + " cannot become its own descendant");
            return;
        }
    }
    // Read before the links change, because the getters go through m_parent.
    const glm::vec3 worldPosition = GetPosition();
    const glm::quat worldRotation = GetRotation();
    const glm::vec3 worldScale = GetLossyScale();
    Transform* oldParent = m_parent;
    if (oldParent != nullptr) {
        auto& siblings = oldParent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_parent = parent;
    if (parent != nullptr) {
        parent->m_children.push_back(this);
    }
    if (worldPositionStays) {
        m_localPosition = parent != nullptr ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        m_localRotation = parent != nullptr ? glm::normalize(glm::inverse(parent->GetRotation()) * worldRotation)
                                            : worldRotation;
        const glm::vec3 parentScale = parent != nullptr ? parent->GetLossyScale() : glm::vec3(1.f);
        // World scale 6 under a parent scale of 2 gives local 3; a zero parent axis cannot be
        // divided by, so the world value is taken.
        m_localScale = glm::vec3(parentScale.x != 0.f ? worldScale.x / parentScale.x : worldScale.x,
                                 parentScale.y != 0.f ? worldScale.y / parentScale.y : worldScale.y,
                                 parentScale.z != 0.f ? worldScale.z / parentScale.z : worldScale.z);
    }
    MarkDirty();
    engine::detail::World::Current().OnParentChanged(GetGameObject(), oldParent);
    // Comes after the World's update, so the links and scene roots are already changed when a
    // subclass reacts.
    OnParentChanged(worldPositionStays);
}

Transform& Transform::GetRoot()
{
    Transform* t = this;
    while (t->m_parent != nullptr) {
        t = t->m_parent;
    }
    return *t;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= GetChildCount()) {
        Log::Error("Transform->GetChild: index " + std::to_string(index) + " out of range on " +
                   GetGameObject().GetName());
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)];
}

// An empty path returns this transform. The first child with a matching name is taken without
// going back, so with two children named A, "A/B" misses a B that sits only under the second.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->m_children) {
            if (child->GetGameObject().GetName() == segment) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    // The walk starts here, so a transform counts as a child of itself.
    for (const Transform* t = this; t != nullptr; t = t->m_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const
{
    if (m_parent != nullptr) {
        const auto& siblings = m_parent->m_children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    const auto* scene = engine::detail::World::Current().FindScene(GetGameObject().GetScene().id);
    if (scene == nullptr) {
        return 0;
    }
    const auto& roots = scene->roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &GetGameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (m_parent == nullptr) {
        return;
    }
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The range is taken after removal: with three children, index 5 becomes 2, the last place.
    // SetAsLastSibling relies on this when it passes the full count.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(m_parent != nullptr ? m_parent->GetChildCount() : 0); }

void Transform::DetachChildren()
{
    // SetParent erases from m_children, so the loop runs over a copy.
    const auto children = m_children;
    for (Transform* child : children) {
        child->SetParent(nullptr, true);
    }
}
