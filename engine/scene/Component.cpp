/*
 * Forwards a component's calls to whoever holds the state: name, transform and activity to its
 * game object, routines to the scheduler, enabling and delayed calls to the World. Most of it
 * dereferences m_gameObject unchecked, so the component must be attached first.
 */
#include "engine/scene/Component.h"

#include "engine/core/TypeName.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using engine::detail::World;

Component::~Component() = default;

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }

const std::string& Component::GetName() const { return m_gameObject->GetName(); }

void Component::SetName(std::string name) { m_gameObject->SetName(std::move(name)); }

void Component::SetEnabled(bool enabled)
{
    if (dynamic_cast<Transform*>(this) != nullptr) {
        return;  // a transform is always enabled
    }
    World::Current().SetComponentEnabled(*this, enabled);
}

// The component's own flag is not enough: an inactive object makes an enabled component inactive
// too.
bool Component::IsActiveAndEnabled() const { return m_enabled && m_gameObject->IsActiveInHierarchy(); }

bool Component::IsPendingDestroy() const { return m_destroyed; }

// The routine runs to its first wait before this returns, so the handle may already report not
// running.
RoutineHandle Component::StartRoutine(Routine routine)
{
    return engine::detail::RoutineScheduler::Current().Start(*this, std::move(routine), nullptr);
}

RoutineHandle Component::StartRoutine(Routine routine, const Object& owner)
{
    return engine::detail::RoutineScheduler::Current().Start(*this, std::move(routine), &owner);
}

void Component::StopRoutine(const RoutineHandle& handle) { engine::detail::RoutineScheduler::Current().Stop(handle); }

// Called from one of this component's own routines, it lets that routine run on to its next
// suspension.
void Component::StopAllRoutines() { engine::detail::RoutineScheduler::Current().StopHost(*this); }

void Component::AddInvoke(std::string name, float delay, float period, std::function<void()> fn)
{
    engine::detail::InvokeEntry entry;
    entry.host = Handle<Component>(this);
    entry.name = std::move(name);
    // An absolute game time: a delay of 2 at time 10.5 is due at 12.5.
    entry.due = Time::GetTime() + static_cast<double>(delay);
    entry.period = period;
    entry.fn = std::move(fn);
    World::Current().AddInvoke(std::move(entry));
}

void Component::CancelInvoke(std::string_view name) { World::Current().CancelInvokes(*this, name, false); }

void Component::CancelInvoke() { World::Current().CancelInvokes(*this, {}, true); }

bool Component::IsInvoking(std::string_view name) const { return World::Current().IsInvoking(*this, name); }
