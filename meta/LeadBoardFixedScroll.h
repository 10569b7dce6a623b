#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <vector>

class RectTransform;

namespace Leadboard::ScrollEffect {

enum class ScrollEffect { KeepMove = 0, TowardUpMove = 1, TowardDownMove = 2 };

// A fixed column of bars that scrolls down and wraps: a bar that leaves the view at the bottom is
// put back on top and refilled, so a few bars show a long board. The player's bar moves on its own.
// The bars of m_Scroll run from the top bar to the bottom one, scrollItemHeight apart.
class LeadBoardFixedScroll : public Component {
public:
    static constexpr float KeepMovePlayerY = -307.f;  // where the player settles mid-board
    static constexpr int MinSpeed = 5;
    static constexpr int PlayerStepSpeed = 5;
    static constexpr float PlayerStepPause = 0.3f;

    void Init();
    void InitScrollItem(const std::vector<Handle<RectTransform>>& list);  // keys the bars 1..n

    // A long decelerating scroll over `scrollCout` bars, then `endCout` steps of the effect.
    Routine PlayScrollEffect(ScrollEffect effect, int scrollCout, int endCout);
    Routine LoopMove();
    Routine KeepMiddleMove();
    Routine TowardUpMove();
    Routine TowardDownMove();

    // Every bar moves down by the speed (or the offset); the key of the last bar that left the view,
    // -1 for none.
    [[nodiscard]] int Move();
    [[nodiscard]] int OffsetMove(int offset);
    // Puts the bar of `key` back on top of the column and has it refilled.
    void SetNextTop(int key);
    void SetTargetTowardUpMove(RectTransform& target);
    void SetTargetTowardDownMove(RectTransform& target);
    // The bars from the lowest to the highest.
    [[nodiscard]] std::vector<RectTransform*> GetSortBar() const;

    int scrollLengh = 1000;
    int scrollItemHeight = 100;
    int scrollSpeed = 0;
    int scrollMaxSpeed = 50;
    int bottom = -600;
    int subSpeed = 0;
    Handle<RectTransform> m_PlayerInfo;
    std::vector<Handle<RectTransform>> m_Scroll;
    std::map<int, Handle<RectTransform>> m_ScrollItems;
    std::function<void(RectTransform&)> OutOfViewEvent;
    std::function<void()> PlayerBarViewEvent;

private:
    Routine PlayerStep(int direction);
};

}  // namespace Leadboard::ScrollEffect
