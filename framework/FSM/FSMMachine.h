#pragma once
#include "framework/FSM/FSMState.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace Nuvo::Core {

// A finite-state machine owned by one entity. States are registered once under their ids; the
// first is made current with SetCurrentState, later ones are reached with ChangeState. States are
// shared so a state unregistered while current, previous or global stays valid.
template<class EntityType, class TransitionId>
class FSMMachine {
public:
    using State = FSMState<EntityType, TransitionId>;
    using StatePtr = std::shared_ptr<State>;

    explicit FSMMachine(EntityType& owner) : m_owner(&owner) {}

    // Gives the state the owner and files it under its id; an id registered twice is a bug.
    template<class S>
    std::shared_ptr<S> RegisterState(std::shared_ptr<S> state)
    {
        if (!state) {
            return state;
        }
        state->RegisterState(*m_owner);
        const TransitionId id = state->StateID();
        if (!m_stateDic.emplace(id, state).second) {
            throw std::invalid_argument(Format("FSMMachine->RegisterState: a state is already registered under {0}", id));
        }
        return state;
    }

    void UnregisterState(const StatePtr& state)
    {
        if (state) {
            m_stateDic.erase(state->StateID());
        }
    }

    [[nodiscard]] StatePtr GetState(TransitionId stateID) const
    {
        const auto found = m_stateDic.find(stateID);
        if (found == m_stateDic.end()) {
            throw std::out_of_range("There is no State assiciated with that definition");
        }
        return found->second;
    }

    // Sets the first state: enters it without leaving any other and without asking CanSwitch.
    void SetCurrentState(StatePtr state)
    {
        m_currentState = std::move(state);
        if (m_currentState) {
            m_currentState->Enter();
        }
    }

    void SetGlobalState(StatePtr state)
    {
        m_globalState = std::move(state);
        if (m_globalState) {
            m_globalState->Enter();
        }
    }

    void GlobalStateEnter()
    {
        if (!m_globalState) {
            Log::Warning("FSMMachine->GlobalStateEnter: no global state is set");
            return;
        }
        m_globalState->Enter();
    }

    // Refused (false, no hook, no log) for the current state and while the current state's
    // CanSwitch answers false. Without a current state there is nothing to leave: refused with a
    // warning, so a missing SetCurrentState shows in the log instead of crashing.
    bool ChangeState(StatePtr state)  // by value: callers may pass m_previousState, which this rewrites
    {
        if (state == m_currentState) {
            return false;
        }
        if (!m_currentState) {
            Log::Warning("FSMMachine->ChangeState: no current state; SetCurrentState must come first");
            return false;
        }
        if (!m_currentState->CanSwitch()) {
            return false;
        }
        m_previousState = m_currentState;
        m_previousState->Exit();
        m_currentState = std::move(state);
        if (m_currentState) {
            m_currentState->Enter();
        }
        return true;
    }

    // The registered state of the id, whether or not the change was refused.
    StatePtr ChangeState(TransitionId stateID)
    {
        StatePtr state = GetState(stateID);
        ChangeState(state);
        return state;
    }

    void RevertToPreviousState()
    {
        if (m_previousState) {
            ChangeState(m_previousState);
        }
    }

    [[nodiscard]] TransitionId GetCurrentState() const
    {
        return m_currentState ? m_currentState->StateID() : TransitionId{};
    }

    // The previous state's id, else the current one's, else the zero id.
    [[nodiscard]] TransitionId GetPreState() const
    {
        return m_previousState ? m_previousState->StateID() : GetCurrentState();
    }

    // The owner calls this once per frame: the global state when set, else the current state.
    void FSMUpdate()
    {
        if (m_globalState) {
            m_globalState->FSMUpdate();
        } else if (m_currentState) {
            m_currentState->FSMUpdate();
        }
    }

private:
    EntityType* m_owner;
    StatePtr m_currentState;
    StatePtr m_previousState;
    StatePtr m_globalState;
    std::map<TransitionId, StatePtr> m_stateDic;
};

}  // namespace Nuvo::Core
