/*
 * Edits single position coordinates, applies layers through a hierarchy and attaches transforms to
 * parents. The coordinate setters and adders all go through one read, change and write of the
 * whole position, with the space and axis as parameters. The two layer functions call each other
 * to walk down the tree, and SetParent finishes with Reset when asked to.
 */
#include "framework/SceneObjects/TransformUtil.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

namespace Nuvo::Core::TransformUtil {

namespace {
// Selects which position accessor pair Read and Write use; both must be given the same value
// within one edit.
enum class ESpaceKind { World, Local };

glm::vec3 Read(const Transform& transform, ESpaceKind space)
{
    return space == ESpaceKind::World ? transform.GetPosition() : transform.GetLocalPosition();
}

void Write(Transform& transform, ESpaceKind space, const glm::vec3& position)
{
    if (space == ESpaceKind::World) {
        transform.SetPosition(position);
    } else {
        transform.SetLocalPosition(position);
    }
}

// The other two coordinates are written back as read: (1, 2, 3) with axis 1 and value 5 becomes
// (1, 5, 3), where AddAxis with the same arguments gives (1, 7, 3).
void SetAxis(Transform& transform, ESpaceKind space, int axis, float value)
{
    glm::vec3 position = Read(transform, space);
    position[axis] = value;
    Write(transform, space, position);
}

void AddAxis(Transform& transform, ESpaceKind space, int axis, float delta)
{
    glm::vec3 position = Read(transform, space);
    position[axis] += delta;
    Write(transform, space, position);
}
}  // namespace

void SetPosX(Transform& transform, float x) { SetAxis(transform, ESpaceKind::World, 0, x); }
void SetPosY(Transform& transform, float y) { SetAxis(transform, ESpaceKind::World, 1, y); }
void SetPosZ(Transform& transform, float z) { SetAxis(transform, ESpaceKind::World, 2, z); }
void SetLocalPosX(Transform& transform, float x) { SetAxis(transform, ESpaceKind::Local, 0, x); }
void SetLocalPosY(Transform& transform, float y) { SetAxis(transform, ESpaceKind::Local, 1, y); }
void SetLocalPosZ(Transform& transform, float z) { SetAxis(transform, ESpaceKind::Local, 2, z); }
void AddPosX(Transform& transform, float x) { AddAxis(transform, ESpaceKind::World, 0, x); }
void AddPosY(Transform& transform, float y) { AddAxis(transform, ESpaceKind::World, 1, y); }
void AddPosZ(Transform& transform, float z) { AddAxis(transform, ESpaceKind::World, 2, z); }
void AddLocalPosX(Transform& transform, float x) { AddAxis(transform, ESpaceKind::Local, 0, x); }
void AddLocalPosY(Transform& transform, float y) { AddAxis(transform, ESpaceKind::Local, 1, y); }
void AddLocalPosZ(Transform& transform, float z) { AddAxis(transform, ESpaceKind::Local, 2, z); }

void RemoveAllChildren(Transform& transform)
{
    for (Transform* child : transform.Children()) {
        Object::Destroy(child->GetGameObject());
    }
}

void SetChildLayer(Transform& transform, int layer)
{
    for (Transform* child : transform.Children()) {
        // Mutual recursion: the child's object gets the layer, then its own children are visited,
        // until a transform without children ends the branch.
        SetSelfAndChildLayer(*child, layer);
    }
}

void SetSelfAndChildLayer(Transform& transform, int layer)
{
    transform.GetGameObject().SetLayer(layer);
    SetChildLayer(transform, layer);
}

void SetParent(Transform& transform, Transform* parent, StayOption stayOption)
{
    // The flag asks for the world placement to be kept. Reset passes false like Local, since its
    // placement is overwritten next.
    transform.SetParent(parent, stayOption == StayOption::World);
    if (stayOption == StayOption::Reset) {
        // Has to follow the attachment, because the zeroed local values are meant relative to the
        // new parent.
        Reset(transform);
    }
}

void Reset(Transform& transform)
{
    transform.SetLocalPosition(glm::vec3(0.f));
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    transform.SetLocalScale(glm::vec3(1.f));
}

}  // namespace Nuvo::Core::TransformUtil
