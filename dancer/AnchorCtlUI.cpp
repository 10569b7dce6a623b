/*
 * Keeps an interface handle over a followed scene object by projecting its position to the screen
 * in each late update, and turns pointer drags into callbacks. A press first picks the handle that
 * takes the drag, which may not be the one the pointer hit; begin, move and end then go to that
 * handle until the end clears the choice. The colour comes from progress and stage, and is
 * overridden during a drag or the pulsing hint. A global event can block drags.
 */
#include "dancer/AnchorCtlUI.h"

#include "dancer/AnchorCtlUIManager.h"
#include "dancer/DescendantSearch.h"
#include "dancer/MainCameraFlag.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "sdk/haptics/Haptics.h"
#include "services/player/PlayerDataMgr.h"

namespace {
constexpr int GreyStageItem = 20000007;
constexpr float PelvisHandleSize = 75.f;
constexpr float BodyHandleSize = 125.f;
constexpr float PulseSeconds = 0.5f;
// The level that teaches moving the dancer: its handles carry the "move" hand hint while shown.
constexpr int MoveHintLevel = 8;
}  // namespace

// Asks for the selected item on each call, so a changed stage shows at the next recolouring
// without any cached state to refresh.
bool AnchorCtlUI::IsGreyStage() { return PlayerDataMgr::Instance()->GetSelectedItemId(EItemType::Environment) == GreyStageItem; }

void AnchorCtlUI::Awake() { m_image = Handle<Image>(GetComponent<Image>()); }

void AnchorCtlUI::Start()
{
    if (GameObject* tips = m_handTips.Get()) {
        tips->SetActive(false);
    }
    ShowMoveHandTips(false);
    // The image's own alpha must be read before the first SetColor, which writes m_alpha back;
    // otherwise the default of 1 would replace the alpha of a translucent image.
    if (const Image* image = m_image.Get()) {
        m_alpha = image->GetColor().a;
    }
    SetColor(CalculateCurrentColor());
    m_onDisableDrag = EventHandle(*this, &AnchorCtlUI::OnDisableDrag, "OnDisableDrag");
    GlobalEvent::AddEvent("DisableDrag", m_onDisableDrag, false);
    if (RectTransform* rect = GetGameObject().GetRectTransform()) {
        const float size = m_anchorType == EAnchorUIType::Pelvis ? PelvisHandleSize : BodyHandleSize;
        rect->SetSizeDelta({size, size});
    }
}

void AnchorCtlUI::OnDestroy() { GlobalEvent::RemoveEvent("DisableDrag", m_onDisableDrag); }

void AnchorCtlUI::OnDisableDrag(const EventArgs& args)
{
    if (args.empty() || args[0].type() != typeid(bool)) {
        Log::Warning("AnchorCtlUI->OnDisableDrag: expected one bool argument; drags stay as they are");
        return;
    }
    m_disableDrag = EventArg<bool>(args, 0);
}

void AnchorCtlUI::LateUpdate()
{
    const GameObject* followed = m_targetGo.Get();
    MainCameraFlag* flag = MainCameraFlag::Instance();
    const Camera* mainCamera = flag != nullptr ? flag->GetCamera() : nullptr;
    Transform* parent = GetTransform().GetParent();
    const RectTransform* parentRect = parent != nullptr ? parent->GetGameObject().GetRectTransform() : nullptr;
    // With no target, camera or parent rectangle the handle stays at its last position.
    if (followed == nullptr || mainCamera == nullptr || parentRect == nullptr) {
        return;
    }
    const Vector3 screen = mainCamera->WorldToScreenPoint(followed->GetTransform().GetPosition());
    Vector2 local{0.f, 0.f};
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, Vector2(screen.x, screen.y), m_camera.Get(), local)) {
        Vector2 position = local + DisplayOffset;
        const RectTransform* own = GetGameObject().GetRectTransform();
        // The limit is given half the handle's size, 37.5 for the pelvis and 62.5 for the others
        // once Start has sized it. With no manager the position is left unlimited.
        if (const AnchorCtlUIManager* manager = AnchorCtlUIManager::Instance(); manager != nullptr && own != nullptr) {
            position = manager->KeepInPlayArea(*parentRect, position, own->GetSizeDelta() * 0.5f);
        }
        GetTransform().SetLocalPosition({position.x, position.y, 0.f});
    }
}

// IsShown looks only at the image's enabled flag, so a handle under an inactive parent has to be
// ruled out separately.
bool AnchorCtlUI::IsPressable() const { return IsShown() && GetGameObject().IsActiveInHierarchy() && !m_disableDrag; }

AnchorCtlUI& AnchorCtlUI::DragTaker()
{
    AnchorCtlUI* taker = m_dragTaker.Get();
    return taker != nullptr ? *taker : *this;
}

void AnchorCtlUI::OnInitializePotentialDrag(PointerEventData& eventData)
{
    const AnchorCtlUIManager* manager = AnchorCtlUIManager::Instance();
    AnchorCtlUI* nearest = manager != nullptr ? manager->HandleNearest(eventData.pressPosition) : nullptr;
    // Falls back to this handle when there is no manager or it finds none, so a press always has a
    // taker.
    m_dragTaker = Handle<AnchorCtlUI>(nearest != nullptr ? nearest : this);
}

void AnchorCtlUI::OnBeginDrag(PointerEventData& /*eventData*/) { DragTaker().StartDrag(); }

void AnchorCtlUI::OnDrag(PointerEventData& eventData) { DragTaker().Drag(eventData.delta); }

void AnchorCtlUI::OnEndDrag(PointerEventData& /*eventData*/)
{
    DragTaker().EndDrag();
    m_dragTaker = {};
}

void AnchorCtlUI::StartDrag()
{
    if (m_disableDrag) {
        return;
    }
    if (OnStartDragAction) {
        OnStartDragAction();
    }
    Haptics::Play(EHapticType::Medium);
    SetColor(SELECT_COLOR);
    // Set only after OnStartDragAction, so a SetProgress call inside that callback still repaints.
    // From here on progress is stored without painting over SELECT_COLOR.
    m_dragging = true;
    ShowMoveHandTips(false);
}

void AnchorCtlUI::Drag(Vector2 delta)
{
    if (!m_disableDrag && OnDragingAction) {
        OnDragingAction(delta);
    }
}

void AnchorCtlUI::EndDrag()
{
    if (m_disableDrag) {
        return;
    }
    if (OnEndDragAction) {
        OnEndDragAction();
    }
    // Repaints from the stored progress, as values that arrived during the drag were not shown.
    SetColor(CalculateCurrentColor());
    m_dragging = false;
}

void AnchorCtlUI::SetEnable(bool enable)
{
    if (Image* image = m_image.Get()) {
        // Only the image is switched; the object itself stays as it is.
        image->SetEnabled(enable && OnCheckIgnoreAnchor.CallOr(true, m_anchorType));
    }
    if (CurrentLevel() == MoveHintLevel) {
        ShowMoveHandTips(enable);
    }
}

int AnchorCtlUI::CurrentLevel()
{
    return LevelManager::CurLevelOr(0);
}

bool AnchorCtlUI::IsShown() const
{
    const Image* image = m_image.Get();
    return image != nullptr && image->IsEnabled();
}

void AnchorCtlUI::SetProgress(float progress)
{
    m_progress = progress;
    if (!m_dragging) {
        SetColor(CalculateCurrentColor());
    }
}

void AnchorCtlUI::SetTargetGo(GameObject& target, std::string_view boneName)
{
    Transform* followed = boneName.empty() ? nullptr : FindDescendant(target.GetTransform(), boneName);
    m_targetGo = Handle<GameObject>(followed != nullptr ? &followed->GetGameObject() : &target);
}

Color AnchorCtlUI::CalculateCurrentColor() const
{
    const Color base = IsGreyStage() ? DEFAULT_COLOR : DEFAULT_COLOR1;
    // The pelvis handle ignores progress outside couple levels: even at 0 it stays DEFAULT_COLOR.
    // Elsewhere progress counts down, so 0.25 gives the stage's base colour and 0 gives
    // COMPLETE_COLOR.
    if (m_anchorType == EAnchorUIType::Pelvis && !OnIsCoupleLevel.CallOr(false)) {
        return DEFAULT_COLOR;
    }
    return m_progress <= 0.f ? COMPLETE_COLOR : base;
}

void AnchorCtlUI::ShowHandTips(bool show)
{
    if (GameObject* tips = m_handTips.Get()) {
        tips->SetActive(show);
    }
    Image* image = m_image.Get();
    if (image == nullptr) {
        return;
    }
    if (!show) {
        // The pulse never ends by itself, so it is killed before the repaint; a running one would
        // paint over the restored colour.
        Tween::Kill(image->GetGameObject());
        SetColor(CalculateCurrentColor());
        return;
    }
    // The current colour is worked out again on each tick, so progress made during the pulse
    // shows. From white, t = 0.5 gives (1, 0.5, 0.5); a swing there and back takes one second.
    Tween::Value(image->GetGameObject(), 0.f, 1.f, PulseSeconds, [this](float t) { SetColor(Color::Lerp(CalculateCurrentColor(), TARGET_COLOR, t)); })
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, ELoopType::Yoyo);
}

void AnchorCtlUI::ShowMoveHandTips(bool show)
{
    if (GameObject* tips = m_moveHandTips.Get()) {
        tips->SetActive(show);
    }
}

void AnchorCtlUI::SetColor(Color color)
{
    if (Image* image = m_image.Get()) {
        image->SetColor({color.r, color.g, color.b, m_alpha});
    }
}
