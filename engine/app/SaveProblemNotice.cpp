/*
 * Asks the preferences for a save problem at the end of each frame and shows a strip when one
 * appears. A flag remembers that the current failure has been told, so a lasting problem gives one
 * strip, and the first check without a problem arms it again. Show builds the strip and sets the
 * time at which OnEndOfFrame removes it.
 */
#include "engine/app/SaveProblemNotice.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

// In the canvas's 720 x 1280 design units, from the bottom of the safe area: below the dancer's
// feet and the level's buttons, where no screen of the game puts anything the player must see.
struct NoticeLayout {
    static constexpr float DesignHeight = 1280.f;
    static constexpr float SideMargin = 24.f;
    static constexpr float BottomMargin = 24.f;
    static constexpr float Height = 104.f;
    static constexpr float TextPadding = 16.f;
    static constexpr int TitleSize = 30;
    static constexpr int ReasonSize = 22;
};

const Color StripColor{0.55f, 0.1f, 0.15f, 0.92f};
const Color LabelColor{1.f, 1.f, 1.f, 1.f};

// The part of the screen's bottom that the safe area leaves out, in design units.
float BottomInset()
{
    const auto height = static_cast<float>(Screen::Height());
    // On a screen 2560 high, a safe area starting at 80 gives 80 * 1280 / 2560 = 40 units. A
    // screen without height gives 0 rather than a division by zero.
    return height > 0.f ? Screen::SafeArea().y * NoticeLayout::DesignHeight / height : 0.f;
}

Text& Label(UiFactory& ui, Transform& parent, const char* name, const std::string& text, int size, ETextAnchor alignment)
{
    Text& label = ui.Text(parent, name, text, size);
    RectTransform& rect = *label.GetGameObject().GetRectTransform();
    rect.SetOffsetMin(Vector2(NoticeLayout::TextPadding, NoticeLayout::TextPadding));
    rect.SetOffsetMax(Vector2(-NoticeLayout::TextPadding, -NoticeLayout::TextPadding));
    label.SetColor(LabelColor);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

void SaveProblemNotice::OnEndOfFrame()
{
    const std::string problem = Prefs::SaveProblem();
    if (problem.empty()) {
        m_failing = false;  // saving works (again): the next failure is told again
    } else if (!m_failing) {
        m_failing = true;
        Show(problem);
    }
    // Unscaled time, so the strip also goes while game time is slowed or stopped. The handle is
    // empty if something else destroyed the notice first.
    if (GameObject* notice = m_notice.Get(); notice != nullptr && Time::UnscaledTime() >= m_hideAt) {
        Object::Destroy(*notice);
        m_notice = {};
    }
}

void SaveProblemNotice::Show(const std::string& reason)
{
    // Saving can recover and fail again before the old strip's time is up; the new one replaces
    // it, so two never overlap.
    if (GameObject* old = m_notice.Get()) {
        Object::Destroy(*old);
    }
    UiFactory ui;
    Canvas& canvas = ui.Canvas("SaveProblemNotice", SortingOrder);
    GameObject& root = canvas.GetGameObject();
    // A scene change within the strip's few seconds must not take it away.
    Object::KeepAcrossLoads(root);

    Image& strip = ui.Panel(root.GetTransform(), "Strip", Vector2(0.f, 0.f), Vector2(1.f, 0.f));
    RectTransform& rect = *strip.GetGameObject().GetRectTransform();
    rect.SetPivot(Vector2(0.5f, 0.f));
    rect.SetOffsetMin(Vector2(NoticeLayout::SideMargin, 0.f));
    rect.SetOffsetMax(Vector2(-NoticeLayout::SideMargin, NoticeLayout::Height));
    rect.SetAnchoredPosition(Vector2(0.f, BottomInset() + NoticeLayout::BottomMargin));
    strip.SetColor(StripColor);
    strip.SetRaycastTarget(false);

    Transform& parent = strip.GetGameObject().GetTransform();
    // Both labels get the same padded rectangle; only their alignment keeps the title above the
    // reason.
    Label(ui, parent, "Title", Title, NoticeLayout::TitleSize, ETextAnchor::UpperCenter);
    Label(ui, parent, "Reason", reason, NoticeLayout::ReasonSize, ETextAnchor::LowerCenter);
    m_notice = root;
    m_hideAt = Time::UnscaledTime() + ShowSeconds;
}
