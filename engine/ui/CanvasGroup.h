#pragma once
#include "engine/scene/Component.h"

// Controls a whole subtree of interface elements: its alpha multiplies theirs, `blocksRaycasts`
// off lets pointers pass through them, `interactable` off disables their controls. Groups further
// up apply too unless `ignoreParentGroups` is set.
class CanvasGroup final : public Component {
public:
    [[nodiscard]] float GetAlpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    [[nodiscard]] bool GetBlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    [[nodiscard]] bool GetIgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

private:
    float m_alpha = 1.f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};
