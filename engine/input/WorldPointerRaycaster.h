#pragma once
#include "engine/input/IWorldRaycaster.h"
#include "engine/scene/Component.h"

// On a camera: lets pointers reach world objects through their colliders, on the layers the camera
// draws, nearest first (after the interface, which always comes first).
class WorldPointerRaycaster final : public Component, public IWorldRaycaster {
public:
    [[nodiscard]] float RaycastDepth() const override;
    void RaycastWorld(glm::vec2 screenPosition, std::vector<RaycastResult>& hits) override;

    void OnEnable() override;
    void OnDisable() override;
};
