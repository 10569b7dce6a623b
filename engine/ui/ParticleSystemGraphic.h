#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

#include <vector>

class GameObject;

// Draws the particles of the ParticleSystem on its object inside its canvas, in hierarchy order
// with the other interface elements, with the texture and blending of the system's renderer
// (which stops drawing through the cameras meanwhile). Particles lie in the object's own plane;
// pointers pass through them.
class ParticleSystemGraphic final : public Graphic {
public:
    ParticleSystemGraphic();

    // Every particle system on the object and below it (inactive ones included) draws in the
    // canvas from now on.
    static void AddTo(GameObject& root);

    void PopulateParts(std::vector<UiMeshPart>& parts) const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCameraDrawing(bool on) const;

    mutable std::vector<DrawnParticle> m_drawn;
};
