/*
 * Runs the leaderboard's scroll as routines that move a ring of bars down a little per frame. A
 * bar that falls below the bottom is put back above the topmost one and passed to OutOfViewEvent,
 * so a few bars can stand for a long list. Init has to fill the ring before PlayScrollEffect,
 * which first runs the long slowing scroll and then endCout closing steps of the chosen kind. The
 * phases share scrollSpeed, and each sets it before moving.
 */
#include "meta/LeadBoardFixedScroll.h"

#include "engine/ui/RectTransform.h"
#include "services/sound/SoundManagerPlayer.h"

#include <algorithm>

namespace Leadboard::ScrollEffect {

namespace {
void OffsetY(RectTransform& rect, float dy)
{
    const Vector2 position = rect.GetAnchoredPosition();
    rect.SetAnchoredPosition(Vector2(position.x, position.y + dy));
}
}  // namespace

void LeadBoardFixedScroll::Init() { InitScrollItem(m_Scroll); }

void LeadBoardFixedScroll::InitScrollItem(const std::vector<Handle<RectTransform>>& list)
{
    m_ScrollItems.clear();
    int key = 1;
    for (const Handle<RectTransform>& bar : list) {
        // A missing bar still takes its number, so the ones after it keep their place in the ring.
        m_ScrollItems[key++] = bar;
    }
}

Routine LeadBoardFixedScroll::PlayScrollEffect(ScrollEffect effect, int scrollCout, int endCout)
{
    scrollLengh = scrollItemHeight * scrollCout;
    co_await LoopMove();
    for (int i = 0; i < endCout; ++i) {
        switch (effect) {
        case ScrollEffect::KeepMove: co_await KeepMiddleMove(); break;
        case ScrollEffect::TowardUpMove: co_await TowardUpMove(); break;
        case ScrollEffect::TowardDownMove: co_await TowardDownMove(); break;
        }
    }
    if (effect == ScrollEffect::KeepMove && m_PlayerInfo) {
        // Sets the player's bar to its fixed height at the end; the up and down kinds leave it
        // where its steps ended.
        m_PlayerInfo->SetAnchoredPosition(Vector2(m_PlayerInfo->GetAnchoredPosition().x, KeepMovePlayerY));
    }
    co_await WaitFrame();
}

// The speed falls roughly linearly with the distance left, from the top speed to MinSpeed, and
// never rises; the last frame covers exactly what is left.
Routine LeadBoardFixedScroll::LoopMove()
{
    const int distance = scrollLengh;
    int moved = 0;
    scrollSpeed = scrollMaxSpeed;
    // Ends once no more than one step is left, so no step overshoots. A distance of 0 skips the
    // loop and with it the division below.
    while (moved < distance - scrollSpeed) {
        // With a distance of 1000 and a top speed of 100, the speed after 500 is 50.
        const int slowed = static_cast<int>((1.f - static_cast<float>(moved) / static_cast<float>(distance)) *
                                            static_cast<float>(scrollMaxSpeed));
        // The previous speed is the upper bound, which keeps it from rising; MinSpeed must not
        // exceed scrollMaxSpeed, or clamp has no valid range.
        scrollSpeed = std::clamp(slowed, MinSpeed, scrollSpeed);
        SetNextTop(Move());
        moved += scrollSpeed;
        co_await WaitFrame();
    }
    SetNextTop(OffsetMove(distance - moved));
    co_await WaitSeconds(0.f);
}

Routine LeadBoardFixedScroll::KeepMiddleMove()
{
    // The result must stay above 0, or the loop below would not end.
    scrollSpeed = MinSpeed - subSpeed;
    for (int moved = 0; moved < scrollItemHeight; moved += scrollSpeed) {
        SetNextTop(Move());
        co_await WaitFrame();
    }
    --subSpeed;
}

Routine LeadBoardFixedScroll::TowardUpMove() { co_await PlayerStep(1); }

Routine LeadBoardFixedScroll::TowardDownMove() { co_await PlayerStep(-1); }

Routine LeadBoardFixedScroll::PlayerStep(int direction)
{
    scrollSpeed = PlayerStepSpeed;
    // Only the player's bar moves here. It is tested each frame because it may be destroyed while
    // the routine waits.
    for (int moved = 0; moved < scrollItemHeight && m_PlayerInfo; moved += scrollSpeed) {
        if (direction > 0) {
            SetTargetTowardUpMove(*m_PlayerInfo);
        } else {
            SetTargetTowardDownMove(*m_PlayerInfo);
        }
        co_await WaitFrame();
    }
    // Called after each step, even if there was no bar to move.
    if (PlayerBarViewEvent) {
        PlayerBarViewEvent();
    }
    co_await WaitSeconds(PlayerStepPause);
}

int LeadBoardFixedScroll::Move() { return OffsetMove(scrollSpeed); }

int LeadBoardFixedScroll::OffsetMove(int offset)
{
    // The bars are all shifted before one is put back, because SetNextTop reads a neighbour's
    // position and needs it up to date. One key comes back per call, the highest of those below
    // the bottom, or -1 for none.
    int nextTop = -1;
    for (const auto& [key, bar] : m_ScrollItems) {
        if (!bar) {
            continue;
        }
        OffsetY(*bar, -static_cast<float>(offset));
        if (bar->GetAnchoredPosition().y < static_cast<float>(bottom)) {
            nextTop = key;
        }
    }
    return nextTop;
}

void LeadBoardFixedScroll::SetNextTop(int key)
{
    if (key == -1) {
        return;
    }
    const auto bar = m_ScrollItems.find(key);
    if (bar == m_ScrollItems.end() || !bar->second) {
        return;
    }
    // The bar below the top one is the next key; the last key's is the first.
    auto above = m_ScrollItems.find(key + 1);
    // With five bars listed from top to bottom, bar 5 leaves first and goes above bar 1, then bar
    // 4 goes above bar 5.
    if (above == m_ScrollItems.end()) {
        above = m_ScrollItems.begin();
    }
    // Placed relative to its neighbour, not at a fixed top, so the spacing stays one item height
    // however far the bar had passed the bottom.
    if (above->second) {
        const Vector2 position = bar->second->GetAnchoredPosition();
        bar->second->SetAnchoredPosition(
            Vector2(position.x, above->second->GetAnchoredPosition().y + static_cast<float>(scrollItemHeight)));
    }
    SoundManagerPlayer::PlayEffect("Audio/1.17");
    if (OutOfViewEvent) {
        OutOfViewEvent(*bar->second);
    }
}

void LeadBoardFixedScroll::SetTargetTowardUpMove(RectTransform& target) { OffsetY(target, static_cast<float>(scrollSpeed)); }

void LeadBoardFixedScroll::SetTargetTowardDownMove(RectTransform& target)
{
    OffsetY(target, -static_cast<float>(scrollSpeed));
}

std::vector<RectTransform*> LeadBoardFixedScroll::GetSortBar() const
{
    std::vector<RectTransform*> bars;
    for (const auto& [key, bar] : m_ScrollItems) {
        if (bar) {
            bars.push_back(bar.Get());
        }
    }
    std::stable_sort(bars.begin(), bars.end(), [](const RectTransform* a, const RectTransform* b) {
        // Ascending y puts the lowest bar first; bars at equal height keep their key order.
        return a->GetAnchoredPosition().y < b->GetAnchoredPosition().y;
    });
    return bars;
}

}  // namespace Leadboard::ScrollEffect
