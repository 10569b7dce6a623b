/*
 * Runs one endless routine that samples the idle state each frame and cross-fades to the variation
 * when the count reaches two. Start and OnEnable share the launch through m_started, and OnDisable
 * ends it.
 */
#include "services/behaviours/AnimatorIdle.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "services/helpers/Util.h"

#include <cmath>

namespace {
constexpr float LoopEnd = 0.95f;
constexpr float CrossFadeLength = 0.1f;
constexpr int LoopsBeforeVariation = 2;
}  // namespace

void AnimatorIdle::Start()
{
    m_aniamtor = GetComponent<Animator>();
    m_started = true;
    StartRoutine(Watch());
}

void AnimatorIdle::OnEnable()
{
    // The first enable comes before Start, which starts the routine itself.
    if (m_started) {
        StartRoutine(Watch());
    }
}

void AnimatorIdle::OnDisable() { StopAllRoutines(); }

void AnimatorIdle::Observe()
{
    Animator* animator = m_aniamtor.Get();
    if (animator == nullptr) {
        return;
    }
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (!state.IsName(m_idleAnim)) {
        return;
    }
    // normalizedTime grows on past 1 as the state loops, and m_added separates one count from the
    // next. With frames at 0.96, 1.02 and 1.04, the first counts 1, the second only clears the
    // flag and the third counts 2.
    if (!m_added && state.normalizedTime >= LoopEnd) {
        ++m_index;
        m_added = true;
    }
    if (state.normalizedTime - std::floor(state.normalizedTime) < LoopEnd) {
        m_added = false;
    }
}

Routine AnimatorIdle::Watch()
{
    while (true) {
        Observe();
        co_await WaitFrame();
        if (m_index < LoopsBeforeVariation) {
            continue;
        }
        if (Animator* animator = m_aniamtor.Get()) {
            animator->CrossFade(m_idlePoseAnim, CrossFadeLength, 0);
            co_await WaitSeconds(Util::animClipLength(animator, m_idlePoseAnim));
        }
        m_index = 0;
    }
}
