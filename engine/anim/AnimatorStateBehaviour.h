#pragma once
#include "engine/anim/AnimatorStateInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Animator;

// Game code attached to animator states by name. Each animator gets its own instance per state
// that names the type. The callbacks run while the animator updates (the animation phase, or a
// manual Animator::Update): Enter when the state starts playing (at the start of a transition
// into it), Update on each update while it plays, Exit when it stops (at the end of a transition
// out of it, or when Play switches away).
class AnimatorStateBehaviour {
public:
    using Factory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;

    virtual ~AnimatorStateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}

    // Registration runs from the game's registration function, never from static initialisers.
    template <class T>
    static void Register(std::string name)
    {
        RegisterFactory(std::move(name), [] { return std::unique_ptr<AnimatorStateBehaviour>(std::make_unique<T>()); });
    }
    static void RegisterFactory(std::string name, Factory factory);
    [[nodiscard]] static std::unique_ptr<AnimatorStateBehaviour> Create(std::string_view name);  // null when unknown
    static void ClearRegistry();
};
