#pragma once
#include <vector>

class GameObject;
class SkinnedMeshRenderer;
class Transform;

// Moves an outfit's skinned meshes onto a dancer's skeleton.
class DressUtility {
public:
    // Every active skinned mesh under `outfit` is re-bound to the transforms of `skeleton` of the
    // same names (the first in depth-first order, the skeleton itself first, inactive ones included,
    // the outfit's own objects not) and parented under `parent`, keeping its local transform and
    // taking the parent's layer (so cameras that cull a figure cull its clothes too).
    // A mesh bone the skeleton lacks keeps its place in the bone list, so the vertex weights still
    // name the right bones, and follows the mesh's root bone; the mesh's missing bones are named in
    // one log line. Gives the re-bound meshes.
    static std::vector<SkinnedMeshRenderer*> CombineSuitsToSkeleton(GameObject& skeleton, GameObject& outfit, Transform& parent);
};
