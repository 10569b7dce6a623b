#pragma once
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

#include <functional>
#include <memory>

class AnimationCurve;
class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class Transform;

// A handle to a running tween, with the builder calls that set it up. Tweens belong to their target
// (the transform's or graphic's object) and to every owner named; when any of them is destroyed the
// tween ends silently, so its callbacks may use `this` of an owner. The one exception is the
// unowned delayed call, which lives until it runs and survives scene loads.
class Tween {
public:
    Tween() = default;

    // Transform tweens (world unless "Local").
    static Tween Move(Transform& target, const Vector3& to, float duration);
    static Tween MoveX(Transform& target, float to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween MoveZ(Transform& target, float to, float duration);
    static Tween LocalMove(Transform& target, const Vector3& to, float duration);
    static Tween Scale(Transform& target, float to, float duration);  // local scale, uniform
    static Tween Scale(Transform& target, const Vector3& to, float duration);
    static Tween Rotate(Transform& target, const Vector3& toEuler, float duration);
    static Tween LocalRotate(Transform& target, const Vector3& toEuler, float duration);

    // Interface tweens.
    static Tween AnchorPos(RectTransform& target, Vector2 to, float duration);
    static Tween AnchorPosY(RectTransform& target, float to, float duration);
    static Tween Color(Graphic& target, const ::Color& to, float duration);
    static Tween Fade(Graphic& target, float toAlpha, float duration);
    static Tween Fade(CanvasGroup& target, float toAlpha, float duration);

    // Plain values and delayed calls, owned by `owner`.
    static Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> onValue);
    static Tween ValueInt(const Object& owner, int from, int to, float duration, std::function<void(int)> onValue);
    static Tween DelayedCall(const Object& owner, float delay, std::function<void()> callback);
    // Unowned: runs after `delay` whatever is loaded or destroyed meanwhile.
    static Tween DelayedCall(float delay, std::function<void()> callback);

    // Every tween whose target or owner is `target` (a component stands for its object); returns
    // how many were killed.
    static int Kill(const Object& target, bool complete = false);
    [[nodiscard]] static bool IsTweening(const Object& target);

    Tween& SetEase(Ease ease);
    Tween& SetEase(const AnimationCurve& curve);  // progress = curve(t), t in [0, 1]
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, ELoopType type = ELoopType::Restart);  // -1: endless
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& SetOwner(const Object& owner);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    [[nodiscard]] bool IsActive() const;   // neither completed nor killed (nor ended by its owners)
    [[nodiscard]] bool IsPlaying() const;  // active and not paused
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Creates and starts a tween; the typed factories above are built on it.
    static Tween Start(std::shared_ptr<engine::detail::TweenState> state);
    static void AddOwner(engine::detail::TweenState& state, const Object& owner);

private:
    explicit Tween(std::weak_ptr<engine::detail::TweenState> state) : m_state(std::move(state)) {}
    [[nodiscard]] std::shared_ptr<engine::detail::TweenState> Live() const;

    std::weak_ptr<engine::detail::TweenState> m_state;
};

// A routine may wait for a tween: it goes on once the tween completes or is killed.
RoutineWaitAwaiter operator co_await(const Tween& tween);
