#pragma once
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <string>

namespace Nuvo::Core {

// One state of an FSMMachine: entered, updated by its own FSMUpdate and left, timing its stay.
// Subclasses that override Enter, Execute or Exit call the base first so the timer, the event
// registration and the log line stay in step.
template<class EntityType, class TransitionId>
class FSMState {
public:
    virtual ~FSMState() = default;

    // Every concrete state names its id; pure, so a state without one does not compile.
    [[nodiscard]] virtual TransitionId StateID() const = 0;

    virtual void Enter()
    {
        _curTime = 0.f;
        RegisterEvent();
        Log::Info("State Enter ： " + Format("{0}", StateID()));
    }
    virtual void Execute() { _curTime += Time::DeltaTime(); }
    virtual void Exit()
    {
        _curTime = 0.f;
        UnRegisterEvent();
        Log::Info("State Exit ： " + Format("{0}", StateID()));
    }
    // Subscriptions held while the state is current.
    virtual void RegisterEvent() {}
    virtual void UnRegisterEvent() {}
    // False keeps the machine in this state.
    [[nodiscard]] virtual bool CanSwitch() { return true; }
    virtual void FSMUpdate() {}

    void RegisterState(EntityType& owner) { entity = &owner; }

protected:
    EntityType* entity = nullptr;  // the machine's owner, set at registration
    float _curTime = 0.f;          // seconds in the state, advanced by Execute
};

}  // namespace Nuvo::Core
