#pragma once

class Transform;

// The game's own transform helpers.
class TransformExtensions {
public:
    static void Set_X(Transform& transform, float x);       // world position with x replaced
    static void Set_Y(Transform& transform, float y);       // world position with y replaced
    static void SetLocal_X(Transform& transform, float x);  // local position with x replaced
    // Destroys the object of every child; nothing for no transform.
    static void RemoveAllChildren(Transform* transform);
};
