/*
 * Keeps the modal layers as one tree of interface objects that is built when needed and then
 * switched on and off. Sync drives it: it hides the tree when nothing is open, builds it when the
 * root handle is empty, and otherwise updates title, bar and consent buttons. Video and dialogs
 * can share the tree because their layouts have the same panel, title and close button. Clicks
 * leave through the two callbacks given to the constructor.
 */
#include "sdk/publisher/SdkOverlayView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "sdk/publisher/RewardedVideoOverlay.h"
#include "sdk/publisher/SdkOverlayLayout.h"

namespace {

const Color BlockerColor{0.f, 0.f, 0.f, 0.75f};
const Color PanelColor{0.15f, 0.15f, 0.2f, 1.f};
const Color BarColor{0.3f, 0.3f, 0.35f, 1.f};
const Color FillColor{0.95f, 0.75f, 0.2f, 1.f};
const Color CloseColor{0.8f, 0.25f, 0.3f, 1.f};
const Color ChoiceColor{0.25f, 0.45f, 0.75f, 1.f};
const Color LabelColor{1.f, 1.f, 1.f, 1.f};
constexpr int TitleSize = 30;
constexpr int LabelSize = 22;

// Puts an element at a rectangle of the canvas, measured from its bottom-left corner.
void Place(RectTransform& rect, const Rect& at)
{
    // With anchors and pivot all at the bottom left, the anchored position is simply the offset
    // from the parent's corner.
    rect.SetAnchors(Vector2(0.f), Vector2(0.f));
    rect.SetPivot(Vector2(0.f));
    rect.SetAnchoredPosition(at.Min());
    rect.SetSizeDelta(at.Size());
}

Image& Box(UiFactory& ui, Transform& parent, const char* name, const Rect& at, const Color& color)
{
    Image& image = ui.Image(parent, name, nullptr);
    Place(*image.GetGameObject().GetRectTransform(), at);
    image.SetColor(color);
    return image;
}

Button& LabelledButton(UiFactory& ui, Transform& parent, const std::string& label, const Rect& at, const Color& color,
                       std::function<void()> onClick)
{
    Button& button = ui.Button(parent, label, label);
    GameObject& object = button.GetGameObject();
    Place(*object.GetRectTransform(), at);
    object.GetComponent<Image>()->SetColor(color);
    // Relies on the factory putting the label's text on the button's first child.
    Text* text = object.GetTransform().GetChild(0)->GetGameObject().GetComponent<Text>();
    text->SetFontSize(LabelSize);
    text->SetColor(LabelColor);
    button.OnClick().AddListener(object, std::move(onClick));
    return button;
}

}  // namespace

SdkOverlayView::SdkOverlayView(std::function<void()> onClose, std::function<void(EConsentState)> onPick)
    : m_onClose(std::move(onClose)), m_onPick(std::move(onPick))
{
}

void SdkOverlayView::Build(Vector2 screenSize)
{
    UiFactory ui;
    Canvas& canvas = ui.Canvas("SdkOverlay", RewardedVideoOverlay::SortingOrder);
    GameObject& root = canvas.GetGameObject();
    Object::KeepAcrossLoads(root);
    Transform& parent = root.GetTransform();
    // Progress 0 will do, as only the bar's place is used here and Sync sets the fill. The second
    // layout is needed just for its consent buttons.
    const SdkOverlayLayout video = SdkOverlayLayout::ForVideo(screenSize, 0.f);
    const SdkOverlayLayout privacy = SdkOverlayLayout::ForDialog(screenSize, {ESdkDialog::PrivacySettings, ERateUsForm::Button});

    Image& blocker = ui.Panel(parent, "Blocker");
    blocker.SetColor(BlockerColor);
    Box(ui, parent, "Panel", video.panel, PanelColor);
    Text& title = ui.Text(parent, "Title", "", TitleSize);
    // A 60 high box centred on the title line, hence 30 below it.
    Place(*title.GetGameObject().GetRectTransform(), Rect{video.panel.x, video.title.y - 30.f, video.panel.width, 60.f});
    title.SetColor(LabelColor);
    m_bar = Box(ui, parent, "Bar", video.bar, BarColor).GetGameObject();
    // A child of the bar, so its rectangle is relative to the bar's corner and hiding the bar
    // hides it too.
    m_fill = Box(ui, m_bar->GetTransform(), "Fill", Rect{0.f, 0.f, 0.f, video.bar.height}, FillColor).GetGameObject().GetRectTransform();
    m_barWidth = video.bar.width;
    // The click handlers capture this view, so it must outlive the buttons and stay at the same
    // address.
    LabelledButton(ui, parent, RewardedVideoOverlay::CloseLabel, video.closeButton, CloseColor, [this] { m_onClose(); });
    // Build can run again after the tree was destroyed; the old handles must not pile up.
    m_consentButtons.clear();
    for (std::size_t i = 0; i < privacy.consentButtons.size(); ++i) {
        const auto state = static_cast<EConsentState>(i);
        Button& button = LabelledButton(ui, parent, ToString(state), privacy.consentButtons[i], ChoiceColor, [this, state] { m_onPick(state); });
        m_consentButtons.emplace_back(button.GetGameObject());
    }
    m_title = title;
    m_root = root;
}

void SdkOverlayView::Sync(const RewardedVideoOverlay* video, const std::optional<SdkDialog>& dialog, Vector2 screenSize)
{
    if (video == nullptr && !dialog) {
        if (m_root) {
            m_root->SetActive(false);
        }
        return;
    }
    if (!m_root) {
        // The screen size counts only here; a tree that exists keeps its positions.
        Build(screenSize);
    }
    m_root->SetActive(true);
    // The early return above guarantees that one of the two is there, so the dialog may be read
    // when there is no video.
    m_title->SetText(video != nullptr ? video->Title() : dialog->Title());
    m_bar->SetActive(video != nullptr);
    if (video != nullptr) {
        // Only the width follows progress: a 520 wide bar at 0.5 gives 260.
        m_fill->SetSizeDelta(Vector2(m_barWidth * video->Progress(), m_fill->GetSizeDelta().y));
    }
    const bool privacy = video == nullptr && dialog->kind == ESdkDialog::PrivacySettings;
    for (const Handle<GameObject>& button : m_consentButtons) {
        if (button) {
            button->SetActive(privacy);
        }
    }
}
