#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class Canvas;
class RectTransform;
class Texture;
struct UiMesh;
struct UiMeshPart;

// Something an interface element draws: a colour, whether pointers may hit it, and its triangles.
// A pointer hits a ray-cast target anywhere in its rectangle, whatever it draws, so a subclass
// that draws nothing still catches pointers.
class Graphic : public Component {
public:
    [[nodiscard]] const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    [[nodiscard]] bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    // A multiplier set by the controls (pressed and disabled tints, a toggle's mark).
    [[nodiscard]] const Color& GetTint() const { return m_tint; }
    void SetTint(const Color& tint) { m_tint = tint; }

    [[nodiscard]] RectTransform* GetRectTransform() const;
    [[nodiscard]] Canvas* GetCanvas() const;  // the nearest canvas above, itself included

    // The element's drawing in local space: by default one part, PopulateMesh's triangles
    // sampling GetMainTexture. Elements that draw several textures (text lines) replace this.
    virtual void PopulateParts(std::vector<UiMeshPart>& parts) const;
    // The triangles of the default part; by default the rectangle in the element's colour.
    virtual void PopulateMesh(UiMesh& mesh) const;
    // The texture of the default part; none draws in plain colour.
    [[nodiscard]] virtual std::shared_ptr<Texture> GetMainTexture() const { return nullptr; }

private:
    Color m_color{1.f, 1.f, 1.f, 1.f};
    Color m_tint{1.f, 1.f, 1.f, 1.f};
    bool m_raycastTarget = true;
};
