/*
 * Builds tweens as sets of closures and hands them to the tween system, which owns and steps them.
 * The factories fill a TweenState, register it through Start and return a handle with a weak
 * reference, so dropping the handle does not stop the tween. Builder calls go through Live and
 * change nothing once the tween has finished. A new tween takes no step in the frame that created
 * it, so builder calls chained onto the factory are in place before its first step.
 */
#include "engine/tween/Tween.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quat.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

using engine::detail::TweenState;
using engine::detail::TweenSystem;

namespace {

// A tween of one property of a component: `read` takes the start value when the delay ends and
// `write` sets the value for an eased progress. Both run only while the target lives.
template <class T, class V, class Read, class Write>
Tween TargetTween(T& target, const V& to, float duration, Read read, Write write)
{
    auto state = std::make_shared<TweenState>();
    state->duration = duration;
    Tween::AddOwner(*state, target);
    // The start value lives on the heap because two separate closures share it: readStart fills it
    // and apply reads it on later steps.
    auto from = std::make_shared<V>();
    // The closures hold a raw pointer and do not keep the target alive. The life token added above
    // guards it: the system checks the owners before it runs either closure.
    T* object = &target;
    state->readStart = [object, from, read] { *from = read(*object); };
    state->apply = [object, from, to, write](float k) { write(*object, *from, to, k); };
    return Tween::Start(std::move(state));
}

template <int Axis>
Tween MoveAxis(Transform& target, float to, float duration)
{
    return TargetTween(
        target, to, duration, [](const Transform& t) { return t.GetPosition()[Axis]; },
        [](Transform& t, float from, float end, float k) {
            // Reads the position afresh at each step and replaces one axis, so MoveX and MoveY can
            // run together on one transform. Going from 2 to 10, a progress of 0.25 writes 4.
            glm::vec3 position = t.GetPosition();
            position[Axis] = from + (end - from) * k;
            t.SetPosition(position);
        });
}

}  // namespace

Tween Tween::Start(std::shared_ptr<TweenState> state)
{
    // The weak reference must be taken before the move below, which leaves `state` empty.
    std::weak_ptr<TweenState> weak = state;
    TweenSystem::Current().Add(std::move(state));
    return Tween(std::move(weak));
}

// Puts the object in two lists with different uses: the life token ends the tween when the object
// dies, and the id lets Kill and IsTweening find it. For a component the id is that of its game
// object, while the token is the one the component itself returns.
void Tween::AddOwner(TweenState& state, const Object& owner)
{
    state.owners.push_back(owner.GetLifeToken());
    state.targets.push_back(engine::detail::TweenTargetId(owner));
}

Tween Tween::Move(Transform& target, const Vector3& to, float duration)
{
    return TargetTween(
        target, to, duration, [](const Transform& t) { return t.GetPosition(); },
        [](Transform& t, const Vector3& from, const Vector3& end, float k) { t.SetPosition(glm::mix(from, end, k)); });
}

Tween Tween::MoveX(Transform& target, float to, float duration) { return MoveAxis<0>(target, to, duration); }
Tween Tween::MoveY(Transform& target, float to, float duration) { return MoveAxis<1>(target, to, duration); }
Tween Tween::MoveZ(Transform& target, float to, float duration) { return MoveAxis<2>(target, to, duration); }

Tween Tween::LocalMove(Transform& target, const Vector3& to, float duration)
{
    return TargetTween(
        target, to, duration, [](const Transform& t) { return t.GetLocalPosition(); },
        [](Transform& t, const Vector3& from, const Vector3& end, float k) {
            t.SetLocalPosition(glm::mix(from, end, k));
        });
}

Tween Tween::Scale(Transform& target, float to, float duration) { return Scale(target, glm::vec3(to), duration); }

Tween Tween::Scale(Transform& target, const Vector3& to, float duration)
{
    return TargetTween(
        target, to, duration, [](const Transform& t) { return t.GetLocalScale(); },
        [](Transform& t, const Vector3& from, const Vector3& end, float k) { t.SetLocalScale(glm::mix(from, end, k)); });
}

// The angles become one quaternion up front, and slerp takes the shorter arc. A target three
// quarters of a turn away is reached by a quarter turn the other way, and a full turn produces no
// motion.
Tween Tween::Rotate(Transform& target, const Vector3& toEuler, float duration)
{
    return TargetTween(
        target, Quat::Euler(toEuler), duration, [](const Transform& t) { return t.GetRotation(); },
        [](Transform& t, const glm::quat& from, const glm::quat& end, float k) { t.SetRotation(glm::slerp(from, end, k)); });
}

Tween Tween::LocalRotate(Transform& target, const Vector3& toEuler, float duration)
{
    return TargetTween(
        target, Quat::Euler(toEuler), duration, [](const Transform& t) { return t.GetLocalRotation(); },
        [](Transform& t, const glm::quat& from, const glm::quat& end, float k) {
            t.SetLocalRotation(glm::slerp(from, end, k));
        });
}

Tween Tween::AnchorPos(RectTransform& target, Vector2 to, float duration)
{
    return TargetTween(
        target, to, duration, [](const RectTransform& t) { return t.GetAnchoredPosition(); },
        [](RectTransform& t, Vector2 from, Vector2 end, float k) { t.SetAnchoredPosition(glm::mix(from, end, k)); });
}

Tween Tween::AnchorPosY(RectTransform& target, float to, float duration)
{
    return TargetTween(
        target, to, duration, [](const RectTransform& t) { return t.GetAnchoredPosition().y; },
        [](RectTransform& t, float from, float end, float k) {
            // Keeps whatever x the element has at this step, so something else may move it
            // sideways meanwhile.
            t.SetAnchoredPosition({t.GetAnchoredPosition().x, from + (end - from) * k});
        });
}

Tween Tween::Color(Graphic& target, const ::Color& to, float duration)
{
    return TargetTween(
        target, to, duration, [](const Graphic& g) { return g.GetColor(); },
        [](Graphic& g, const ::Color& from, const ::Color& end, float k) { g.SetColor(from + (end - from) * k); });
}

// Changes alpha alone: the color is read again at each step, so red, green and blue set by other
// code during the fade are kept.
Tween Tween::Fade(Graphic& target, float toAlpha, float duration)
{
    return TargetTween(
        target, toAlpha, duration, [](const Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, float from, float end, float k) {
            ::Color color = g.GetColor();
            color.a = from + (end - from) * k;
            g.SetColor(color);
        });
}

Tween Tween::Fade(CanvasGroup& target, float toAlpha, float duration)
{
    return TargetTween(
        target, toAlpha, duration, [](const CanvasGroup& g) { return g.GetAlpha(); },
        [](CanvasGroup& g, float from, float end, float k) { g.SetAlpha(from + (end - from) * k); });
}

// Both ends are fixed at the call, so there is no readStart. The callback first runs on the first
// step after the delay, not from inside this function.
Tween Tween::Value(const Object& owner, float from, float to, float duration, std::function<void(float)> onValue)
{
    auto state = std::make_shared<TweenState>();
    state->duration = duration;
    AddOwner(*state, owner);
    state->apply = [from, to, onValue = std::move(onValue)](float k) { onValue(from + (to - from) * k); };
    return Start(std::move(state));
}

Tween Tween::ValueInt(const Object& owner, int from, int to, float duration, std::function<void(int)> onValue)
{
    auto state = std::make_shared<TweenState>();
    state->duration = duration;
    AddOwner(*state, owner);
    state->apply = [from, to, onValue = std::move(onValue)](float k) {
        // Rounds to the nearest integer, halves away from zero: from 0 to 5 at progress 0.5 gives
        // 2.5, reported as 3. The same integer may be reported on several steps in a row.
        onValue(static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * k)));
    };
    return Start(std::move(state));
}

// The wait is stored as the duration of a tween without an apply function, and the callback is its
// onComplete. SetDelay therefore adds to the wait, and SetLoops multiplies it: a delay of 2 with 3
// loops runs the callback once, after 6 seconds.
Tween Tween::DelayedCall(const Object& owner, float delay, std::function<void()> callback)
{
    auto state = std::make_shared<TweenState>();
    state->duration = delay;
    state->ease = Ease::Linear;
    AddOwner(*state, owner);
    state->onComplete = std::move(callback);
    return Start(std::move(state));
}

// With no owner and no target id, nothing's destruction ends this tween and Kill by target cannot
// find it. The returned handle is the way to cancel it, unless SetOwner ties it to an object.
Tween Tween::DelayedCall(float delay, std::function<void()> callback)
{
    auto state = std::make_shared<TweenState>();
    state->duration = delay;
    state->ease = Ease::Linear;
    state->onComplete = std::move(callback);
    return Start(std::move(state));
}

// A component is resolved to its game object first, so passing one component also ends tweens on
// the others of that object.
int Tween::Kill(const Object& target, bool complete)
{
    return TweenSystem::Current().KillTarget(engine::detail::TweenTargetId(target), complete);
}

bool Tween::IsTweening(const Object& target)
{
    return TweenSystem::Current().IsTweening(engine::detail::TweenTargetId(target));
}

std::shared_ptr<TweenState> Tween::Live() const
{
    auto state = m_state.lock();
    // A finished state can stay in the system's list until its next sweep, so a successful lock
    // alone does not mean the tween is running.
    return state && !state->finished ? state : nullptr;
}

Tween& Tween::SetEase(Ease ease)
{
    if (auto state = Live()) {
        state->ease = ease;
        // A curve takes precedence over the ease when progress is computed, so it must be cleared
        // for the new ease to show.
        state->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve)
{
    if (auto state = Live()) {
        // Captures a copy of the curve, so the caller's may change or go away afterwards.
        state->curve = [curve](float t) { return curve.Evaluate(t); };
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // Replaces the remaining delay rather than adding to it. Once the tween has started the call
    // is ignored, as the start value has already been read.
    if (auto state = Live(); state && !state->started) {
        state->delayLeft = seconds;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, ELoopType type)
{
    if (auto state = Live()) {
        // Any negative count becomes -1, endless, and 0 becomes 1. Elapsed time covers all loops,
        // so lowering the count midway can end the tween at its next step.
        state->loops = loops < 0 ? -1 : std::max(loops, 1);
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore)
{
    if (auto state = Live()) {
        state->ignoreTimeScale = ignore;
    }
    return *this;
}

Tween& Tween::SetOwner(const Object& owner)
{
    if (auto state = Live()) {
        // Adds to the owners and does not replace them: the death of the original target still
        // ends the tween, as does that of the new owner.
        AddOwner(*state, owner);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    if (auto state = Live()) {
        // Has no effect if the tween has already started, since this callback runs once, when the
        // delay ends.
        state->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    if (auto state = Live()) {
        state->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (auto state = Live()) {
        // One callback is kept, so this replaces an earlier one. On a delayed call it replaces the
        // delayed function itself.
        state->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    if (auto state = Live()) {
        // Runs after a normal completion too, following onComplete, which suits cleanup needed
        // either way. It does not run when an owner's death ends the tween.
        state->onKill = std::move(callback);
    }
    return *this;
}

bool Tween::IsActive() const
{
    const auto state = Live();
    // A dead owner counts as the end at once, even before the system has marked the state
    // finished.
    return state && state->OwnersAlive();
}

bool Tween::IsPlaying() const
{
    const auto state = Live();
    return state && state->OwnersAlive() && !state->paused;
}

void Tween::Kill(bool complete)
{
    // The local shared pointer keeps the state alive while its callbacks run.
    if (auto state = Live()) {
        TweenSystem::Kill(*state, complete);
    }
}

void Tween::Pause()
{
    if (auto state = Live()) {
        // Freezes the delay as well as the motion. A paused tween is still active, so a routine
        // waiting for it goes on waiting.
        state->paused = true;
    }
}

void Tween::Play()
{
    if (auto state = Live()) {
        state->paused = false;
    }
}

RoutineWaitAwaiter operator co_await(const Tween& tween)
{
    // The predicate holds its own copy of the handle. An empty or finished handle satisfies it
    // straight away, while an endless tween does so only when killed or when an owner dies.
    return WaitUntil([tween] { return !tween.IsActive(); });
}
