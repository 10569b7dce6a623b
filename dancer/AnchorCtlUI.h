#pragma once
#include "engine/core/Handle.h"
#include "engine/core/OwnedCallback.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigAssetEnums.h"

#include <functional>
#include <string_view>

class GameObject;

// The on-screen handle of one anchor target: which anchor it is, the object it follows and the
// target's drag actions, progress and visibility.
class AnchorCtlUI : public Component {
public:
    static inline OwnedCallback<bool(EAnchorUIType)> OnCheckIgnoreAnchor{"AnchorCtlUI::OnCheckIgnoreAnchor"};
    static inline OwnedCallback<bool()> OnIsCoupleLevel{"AnchorCtlUI::OnIsCoupleLevel"};

    // Shown only when the level lets the player drag this anchor.
    void SetEnable(bool enable);
    void SetProgress(float progress) { m_progress = progress; }
    // Follows the descendant of `target` named `boneName` (depth first), else `target` itself.
    void SetTargetGo(GameObject& target, std::string_view boneName);

    [[nodiscard]] bool IsShown() const { return m_shown; }
    [[nodiscard]] float GetProgress() const { return m_progress; }

    std::function<void()> OnStartDragAction;
    std::function<void(Vector2)> OnDragingAction;
    std::function<void()> OnEndDragAction;
    EAnchorUIType m_anchorType = EAnchorUIType::Head;
    bool m_dragging = false;
    Handle<GameObject> m_targetGo;

private:
    float m_progress = 1.f;
    bool m_shown = false;
};
