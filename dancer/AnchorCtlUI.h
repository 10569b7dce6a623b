#pragma once
#include "engine/core/Handle.h"
#include "engine/core/OwnedCallback.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "framework/Event/EventHandle.h"
#include "services/config/ConfigAssetEnums.h"

#include <functional>
#include <string_view>

#include "engine/render/Camera.h"
class GameObject;
#include "engine/ui/Image.h"

// The on-screen handle of one anchor target: it stays over a bone of the dancer, relays the
// player's drag to its target and colours itself by the target's progress.
// Where handles overlap, the press goes to the one whose centre is nearest the pointer, whichever
// of them the pointer hit.
class AnchorCtlUI : public Component,
                    public IInitializePotentialDragHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
public:
    static inline OwnedCallback<bool(EAnchorUIType)> OnCheckIgnoreAnchor{"AnchorCtlUI::OnCheckIgnoreAnchor"};
    static inline OwnedCallback<bool()> OnIsCoupleLevel{"AnchorCtlUI::OnIsCoupleLevel"};

    static constexpr Color SELECT_COLOR{0.9098039f, 0.70980394f, 0.70980394f, 1.f};
    static constexpr Color TARGET_COLOR{1.f, 0.f, 0.f, 1.f};
    static constexpr Color DEFAULT_COLOR{0.6f, 0.6f, 0.6f, 1.f};
    static constexpr Color DEFAULT_COLOR1{1.f, 1.f, 1.f, 1.f};
    static constexpr Color COMPLETE_COLOR{0.f, 1.f, 0.f, 1.f};
    static inline const Vector2 DisplayOffset{0.f, 0.f};

    // The stage whose handles are drawn grey and made from the manager's other template.
    [[nodiscard]] static bool IsGreyStage();
    // The level in play; 0 outside the level sequence.
    [[nodiscard]] static int CurrentLevel();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // Shown only when the level lets the player drag this anchor. On the move-teaching level the
    // "move" hand hint shows and hides with the handle.
    void SetEnable(bool enable);
    void SetProgress(float progress);
    // Follows the descendant of `target` named `boneName` (depth first), else `target` itself.
    void SetTargetGo(GameObject& target, std::string_view boneName);
    void SetCamera(Camera* camera) { m_camera = Handle<Camera>(camera); }
    // The pulsing hint: the colour swings towards TARGET_COLOR and back until turned off.
    void ShowHandTips(bool show);
    void ShowMoveHandTips(bool show);
    [[nodiscard]] Color CalculateCurrentColor() const;

    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] float GetProgress() const { return m_progress; }
    [[nodiscard]] bool IsDragDisabled() const { return m_disableDrag; }
    // Shown, on screen and taking drags: a handle a press may go to.
    [[nodiscard]] bool IsPressable() const;
    // The object the handle stays over; none when it follows nothing.
    [[nodiscard]] GameObject* FollowedObject() const { return m_targetGo.Get(); }

    std::function<void()> OnStartDragAction;
    std::function<void(Vector2)> OnDragingAction;
    std::function<void()> OnEndDragAction;
    EAnchorUIType m_anchorType = EAnchorUIType::Head;
    bool m_dragging = false;
    Handle<GameObject> m_targetGo;
    Handle<GameObject> m_handTips;
    Handle<GameObject> m_moveHandTips;

private:
    void StartDrag();
    void Drag(Vector2 delta);
    void EndDrag();
    // The handle that takes this press: itself or an overlapping one whose centre is nearer.
    [[nodiscard]] AnchorCtlUI& DragTaker();
    void SetColor(Color color);
    void OnDisableDrag(const EventArgs& args);

    Handle<Camera> m_camera;
    Handle<Image> m_image;
    float m_progress = 1.f;
    float m_alpha = 1.f;
    bool m_disableDrag = false;
    Handle<AnchorCtlUI> m_dragTaker;  // chosen at the press
    EventHandle m_onDisableDrag;
};
