#pragma once
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Graphic;

// The base of the controls: an interactable switch (also turned off by canvas groups above that
// are not interactable) and a colour tint of its target graphic for the pressed and disabled states.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct ColorBlock {
        Color normal{1.f, 1.f, 1.f, 1.f};
        Color pressed{0.784f, 0.784f, 0.784f, 1.f};
        Color disabled{0.784f, 0.784f, 0.784f, 0.502f};
    };

    [[nodiscard]] bool IsInteractable() const;
    void SetInteractable(bool interactable);
    [[nodiscard]] Graphic* GetTargetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    [[nodiscard]] const ColorBlock& GetColors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;  // canvas groups may have changed
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    Selectable() = default;

private:
    void RefreshTint();

    Handle<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    bool m_interactable = true;
    bool m_pressed = false;
};
