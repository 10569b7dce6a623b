#pragma once
class Transform;

namespace Nuvo::Core {

// Placement and hierarchy helpers over transforms; every operation takes the transform first.
namespace TransformUtil {

// Where an object that gets a new parent ends up.
enum class StayOption {
    Local = 0,  // keeps its local position, rotation and scale, now relative to the new parent
    World = 1,  // keeps its world position, rotation and scale
    Reset = 2,  // local position zero, rotation identity, scale one under the new parent
};

void SetPosX(Transform& transform, float x);  // one coordinate of the world position
void SetPosY(Transform& transform, float y);
void SetPosZ(Transform& transform, float z);
void SetLocalPosX(Transform& transform, float x);
void SetLocalPosY(Transform& transform, float y);
void SetLocalPosZ(Transform& transform, float z);
void AddPosX(Transform& transform, float x);
void AddPosY(Transform& transform, float y);
void AddPosZ(Transform& transform, float z);
void AddLocalPosX(Transform& transform, float x);
void AddLocalPosY(Transform& transform, float y);
void AddLocalPosZ(Transform& transform, float z);

void RemoveAllChildren(Transform& transform);                // destroys every direct child's object
void SetChildLayer(Transform& transform, int layer);         // every descendant, not the transform itself
void SetSelfAndChildLayer(Transform& transform, int layer);  // the transform's own object, then descendants
void SetParent(Transform& transform, Transform* parent, StayOption stayOption = StayOption::Local);
void Reset(Transform& transform);  // local position zero, rotation identity, scale one

}  // namespace TransformUtil

// The same operations, for calls written on the transform's side.
namespace TransformExtensions = TransformUtil;

}  // namespace Nuvo::Core
