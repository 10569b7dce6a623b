/*
 * Each frame the bar's value moves toward its target, and every value drawn goes through ShowBar,
 * which sets the fill and then works out the stars from the same number. Stars therefore light
 * when the moving bar passes a threshold, not when the match value jumps. Two flags hold that
 * movement back: one set by the caller, one set when the closing tween takes over the bar; Reset
 * clears both. The texts, dots and level strip are separate from this and change only when called
 * for.
 */
#include "dancer/ProgressUI.h"

#include "dancer/PoseLevel.h"
#include "dancer/UIManager.h"
#include "engine/core/Format.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelItemUI.h"
#include "flow/LevelFunnelMgr.h"
#include "engine/ui/HandleWidgets.h"
#include "services/sound/SoundManagerPlayer.h"

#include <algorithm>
#include <optional>

namespace {
constexpr float ProgressEffectTime = 0.5f;
constexpr float StarAnimShowDelay = 0.5f;
constexpr float StarAnimHoldTime = 1.f;
constexpr float StarAnimReturnTime = 0.5f;
constexpr float PraisePopTime = 0.3f;

// The strip draws only pose, shoe and rotate levels: the number icon, the shoe or the rotate icon.
void DrawStripCell(const LevelFunnelItemUI& cell, int level, int current)
{
    // Stays empty when the level has no row or another game type. An empty optional equals no
    // kind, so all three icons are then hidden.
    std::optional<ELevelNodeKind> shown;
    if (const auto row = LevelFunnelMgr::Instance()->GetLevelFunnelsByLevel(level)) {
        switch (row->game_types) {
            case EGameType::Pose: shown = ELevelNodeKind::Num; break;
            case EGameType::Make_Shoe: shown = ELevelNodeKind::Shoe; break;
            case EGameType::Rotate: shown = ELevelNodeKind::Rotate; break;
            default: break;
        }
    }
    const bool isCurrent = level == current;
    for (const ELevelNodeKind kind : {ELevelNodeKind::Num, ELevelNodeKind::Shoe, ELevelNodeKind::Rotate}) {
        HandleWidgets::SetShown(cell.Icon(kind), shown == kind);
        // The number's background marks reached levels: with current at 7, level 7 has it and
        // level 8 does not. The other two kinds keep theirs at any level.
        HandleWidgets::SetShown(cell.Bg(kind), kind != ELevelNodeKind::Num || current >= level);
        HandleWidgets::SetShown(cell.OutLine(kind), isCurrent);
        cell.SetBgSize(kind, isCurrent);
    }
    cell.SetNumberBgColor(isCurrent);
    cell.SetNumText(level);
}

// A count of 0 or less hides all the objects, and one beyond the list's size shows them all.
void ShowFirst(const std::vector<Handle<GameObject>>& objects, int count)
{
    for (std::size_t i = 0; i < objects.size(); ++i) {
        HandleWidgets::SetShown(objects[i], static_cast<int>(i) < count);
    }
}
}  // namespace

void ProgressUI::Start()
{
    // The previous count starts at -1, so this call passes ShowStar's equality check and puts out
    // stars the scene left lit.
    ShowStar(0);
    SetLevelText(UIManager::CurrentLevel());
    HandleWidgets::SetShown(m_ctaText, false);
    HandleWidgets::SetShown(m_imageText, false);
    if (m_imageText) {
        // The enabled flag doubles as ShowImageText's mark for "already shown", so it must be off
        // here or the praise would never pop.
        m_imageText->SetEnabled(false);
    }
}

void ProgressUI::Update()
{
    // After PlayProgressEffect its tween drives the bar; moving it here too would make both write
    // the fill in the same frame.
    if (m_stopUpdate || m_clicked) {
        return;
    }
    m_currentProgress =
        Math::MoveTowards(m_currentProgress, m_targetProgress, PoseLevel::PROGRESS_SPEED * Time::DeltaTime());
    ShowBar(m_currentProgress);
}

// Only the target changes; the bar gets there over later updates. A target below the bar draws it
// back, and stars go out again on the way.
void ProgressUI::SetProgress(float progress) { m_targetProgress = progress; }

// A new pose: the bar follows again, from empty, so no star of the previous pose carries over.
void ProgressUI::Reset()
{
    m_clicked = false;
    m_stopUpdate = false;
    m_currentProgress = 0.f;
    ShowBar(m_currentProgress);
}

// The sound plays once for each star that goes from off to on: a step from 1 to 3 plays it twice,
// while a falling or unchanged count is silent.
void ProgressUI::ShowStar(int count)
{
    if (count == m_previousCount) {
        return;
    }
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        const Handle<GameObject>& star = m_stars[i];
        if (!star) {
            continue;
        }
        const bool lit = static_cast<int>(i) < count;
        if (lit && !star->IsActiveSelf()) {
            SoundManagerPlayer::PlayEffect(STAR_SOUND);
        }
        star->SetActive(lit);
    }
    m_previousCount = count;
}

void ProgressUI::UpdateStar(float progress)
{
    m_starCount = CalculateStarCount(progress);
    ShowStar(m_starCount);
}

int ProgressUI::CalculateStarCount(float progress) const
{
    int count = 0;
    for (std::size_t i = 0; i < m_starProgressValue.size(); ++i) {
        if (progress >= m_starProgressValue[i]) {
            count = static_cast<int>(i) + 1;
        }
    }
    return count;
}

void ProgressUI::ShowBar(float progress)
{
    if (m_progress) {
        m_progress->SetFillAmount(progress);
    }
    UpdateStar(progress);
}

void ProgressUI::SetLevelText(int level) { HandleWidgets::SetText(m_levelText, Format(LEVEL_TEXT, level)); }

void ProgressUI::SetCtaText(const std::string& text) { HandleWidgets::SetText(m_ctaText, text); }

void ProgressUI::PlayStarAnim()
{
    // StarAnim uses the text before making any check of its own, so a missing text has to be
    // caught here.
    if (m_ctaText) {
        StartRoutine(StarAnim());
    }
}

Routine ProgressUI::StarAnim()
{
    Transform& text = m_ctaText->GetTransform();
    // Read before the text jumps to the anchor, since this is where the closing tween brings it
    // back.
    const Vector3 origin = text.GetPosition();
    if (m_textAnchor) {
        text.SetPosition(m_textAnchor->GetTransform().GetPosition());
        text.SetLocalScale(m_textAnchor->GetTransform().GetLocalScale());
    }
    co_await WaitSeconds(StarAnimShowDelay);
    // The text may be destroyed during a wait, so the handle is checked after each one and the
    // reference taken above is not used again.
    if (!m_ctaText) {
        co_return;
    }
    m_ctaText->GetGameObject().SetActive(true);
    co_await WaitSeconds(StarAnimHoldTime);
    if (!m_ctaText) {
        co_return;
    }
    // The text appears after 0.5 s, starts back at 1.5 s and lands at 2 s, moving and scaling
    // together. It ends at scale 1 whatever the anchor's scale was.
    Tween::Move(m_ctaText->GetTransform(), origin, StarAnimReturnTime).SetEase(Ease::InOutSine);
    Tween::Scale(m_ctaText->GetTransform(), 1.f, StarAnimReturnTime).SetEase(Ease::InOutSine);
}

void ProgressUI::ShowProgressUI()
{
    HandleWidgets::SetShown(m_progressUI, true);
    HandleWidgets::SetShown(m_levelFunnelUI, false);
}

void ProgressUI::ShowLevelFunnelUI()
{
    HandleWidgets::SetShown(m_progressUI, false);
    HandleWidgets::SetShown(m_levelFunnelUI, false);
    FreshLevelFunnelUI();
}

void ProgressUI::FreshLevelFunnelUI()
{
    const int count = static_cast<int>(m_levelFunnelItems.size());
    // Also keeps the page division below from dividing by zero.
    if (count == 0) {
        return;
    }
    const int current = UIManager::CurrentLevel();
    // Levels are paged by the number of cells. With 5 cells and level 7, the page is 6 / 5 = 1,
    // the cells show levels 6 to 10 and two count as reached. Subtracting 1 keeps level 5 on the
    // first page.
    const int page = (current - 1) / count;
    int reached = 0;
    for (int i = 1; i <= count; ++i) {
        const int level = i + page * count;
        reached += current >= level ? 1 : 0;
        DrawStripCell(m_levelFunnelItems[static_cast<std::size_t>(i - 1)], level, current);
    }
    if (!m_levelFunnelFg || m_levelFunnelFgWidth.empty()) {
        return;
    }
    // One width per number of reached cells; more cells than widths take the last one.
    const int last = static_cast<int>(m_levelFunnelFgWidth.size()) - 1;
    // Two reached cells take the width at index 1; the lower bound keeps the index at 0 when no
    // cell is reached.
    const float width = m_levelFunnelFgWidth[static_cast<std::size_t>(std::clamp(reached - 1, 0, last))];
    RectTransform* fill = m_levelFunnelFg->GetRectTransform();
    fill->SetSizeDelta(Vector2(width, fill->GetSizeDelta().y));
}

void ProgressUI::SetPointRootActive(bool active) { HandleWidgets::SetShown(m_pointRoot, active); }

void ProgressUI::SetStarObjActive(bool active)
{
    for (const auto& frame : m_starObjs) {
        HandleWidgets::SetShown(frame, active);
    }
}

void ProgressUI::SetPointIndex(int count) { ShowFirst(m_pointItems, count); }

void ProgressUI::ShowImageText()
{
    // An enabled image has already popped, so repeated calls do not restart it.
    if (!m_imageText || m_imageText->IsEnabled()) {
        return;
    }
    Image& image = *m_imageText;
    if (!m_texts.empty() && m_texts.front()) {
        image.SetSprite(m_texts.front());
        image.SetNativeSize();
    }
    image.SetEnabled(true);
    // Hidden and shown again, so that its pop starts over.
    GameObject& object = image.GetGameObject();
    object.SetActive(false);
    object.SetActive(true);
    // The tween grows from the current scale, so it has to start at zero; OutBack swells slightly
    // past 1 before settling.
    object.GetTransform().SetLocalScale(Vector3(0.f));
    Tween::Scale(object.GetTransform(), 1.f, PraisePopTime).SetEase(Ease::OutBack);
}

void ProgressUI::PlayProgressEffect(float progress)
{
    // The tween draws through ShowBar and leaves m_currentProgress at its starting value, so
    // CurrentProgress does not follow the effect.
    m_stopUpdate = true;
    m_targetProgress = progress;
    Tween::Value(*this, m_currentProgress, progress, ProgressEffectTime, [this](float value) { ShowBar(value); })
        .SetEase(Ease::InOutSine);
}
