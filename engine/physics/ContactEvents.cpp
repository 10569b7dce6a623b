/*
 * Compares each step's pairs with the remembered ones and turns the differences into enter, stay
 * and exit callbacks. Renew replaces the stored list and hands back the ended pairs, whose exits
 * are raised first; TakeUnannounced then feeds the enters one at a time. Callbacks can disable or
 * destroy colliders and so change the stored lists, which is why the lists are updated before a
 * callback runs and handles are resolved again between the two sides.
 */
#include "engine/physics/ContactEvents.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"

#include <algorithm>

namespace engine::detail {
namespace {

// The order counts: the same two colliders with body and other swapped are a different pair.
bool SamePair(const ContactRecord& a, const ContactRecord& b)
{
    return a.body.Id() == b.body.Id() && a.other.Id() == b.other.Id();
}

bool SamePair(const OverlapRecord& a, const OverlapRecord& b)
{
    return a.first.Id() == b.first.Id() && a.second.Id() == b.second.Id();
}

bool Involves(const ContactRecord& record, InstanceId id) { return record.body.Id() == id || record.other.Id() == id; }

bool Involves(const OverlapRecord& record, InstanceId id) { return record.first.Id() == id || record.second.Id() == id; }

// The objects whose components hear about a collider's contacts.
std::vector<Handle<GameObject>> Listeners(const Collider& collider)
{
    std::vector<Handle<GameObject>> listeners{Handle<GameObject>(collider.GetGameObject())};
    const RigidBody* body = collider.GetAttachedRigidBody();
    // A body on the collider's own object is left out, or its components would hear each event
    // twice.
    if (body != nullptr && &body->GetGameObject() != &collider.GetGameObject())
        listeners.emplace_back(body->GetGameObject());
    return listeners;
}

// Works on snapshots of handles, so a callback may add or remove components or destroy objects
// without breaking the loops. A component added to the object being notified waits for a later
// event.
template <class Fn>
void Notify(const Collider& collider, const char* hook, const Fn& call)
{
    for (const Handle<GameObject>& object : Listeners(collider)) {
        if (!object)
            continue;
        std::vector<Handle<Component>> components;
        for (const auto& component : object->Components())
            components.emplace_back(component.get());
        for (const Handle<Component>& handle : components) {
            Component* component = handle.Get();
            // Checked right before the call, since an earlier callback may have disabled or
            // destroyed this component.
            if (component == nullptr || !component->IsActiveAndEnabled() || component->IsPendingDestroy())
                continue;
            CallHook(*component, hook, [&] { call(*component); });
        }
    }
}

void RaiseCollision(const ContactRecord& record, bool enter)
{
    const char* hook = enter ? "OnCollisionEnter" : "OnCollisionExit";
    const auto deliver = [enter](Component& component, const Collision& collision) {
        if (enter)
            component.OnCollisionEnter(collision);
        else
            component.OnCollisionExit(collision);
    };
    Collider* body = record.body.Get();
    Collider* other = record.other.Get();
    // If either side is already gone, neither hears the event, not even an exit.
    if (body == nullptr || other == nullptr)
        return;
    // The stored normal points towards the body side, so it is passed as it is here and negated
    // for the other side.
    const Collision forBody(*other, other->GetAttachedRigidBody(), record.point, record.normal);
    Notify(*body, hook, [&](Component& component) { deliver(component, forBody); });
    body = record.body.Get();  // a callback may have destroyed either side
    other = record.other.Get();
    if (body == nullptr || other == nullptr)
        return;
    const Collision forOther(*body, body->GetAttachedRigidBody(), record.point, -record.normal);
    Notify(*other, hook, [&](Component& component) { deliver(component, forOther); });
}

enum class ETriggerPhase { Enter, Stay, Exit };

void RaiseTrigger(const OverlapRecord& record, ETriggerPhase phase)
{
    const char* hooks[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    // The phase's value is the index, so the enum and the array of names must keep the same order.
    const char* hook = hooks[static_cast<int>(phase)];
    const auto deliver = [phase](Component& component, Collider& other) {
        switch (phase) {
        case ETriggerPhase::Enter: component.OnTriggerEnter(other); break;
        case ETriggerPhase::Stay: component.OnTriggerStay(other); break;
        case ETriggerPhase::Exit: component.OnTriggerExit(other); break;
        }
    };
    Collider* first = record.first.Get();
    Collider* second = record.second.Get();
    if (first == nullptr || second == nullptr)
        return;
    Notify(*first, hook, [&](Component& component) { deliver(component, *second); });
    first = record.first.Get();
    second = record.second.Get();
    if (first == nullptr || second == nullptr)
        return;
    Notify(*second, hook, [&](Component& component) { deliver(component, *first); });
}

// Carries the announced flag over to the new list of pairs; returns the announced pairs that ended.
template <class Entry, class Record>
std::vector<Record> Renew(std::vector<Entry>& entries, const std::vector<Record>& current)
{
    std::vector<Record> ended;
    for (const Entry& old : entries) {
        const bool continues = std::any_of(current.begin(), current.end(),
                                           [&](const Record& r) { return SamePair(r, old.record); });
        // A pair that was never announced leaves silently: no enter was heard, so no exit is due.
        if (old.announced && !continues)
            ended.push_back(old.record);
    }
    std::vector<Entry> next;
    for (const Record& record : current) {
        // A pair listed several times in one step is kept once, with its first point and normal.
        if (std::any_of(next.begin(), next.end(), [&](const Entry& e) { return SamePair(e.record, record); }))
            continue;
        const auto old = std::find_if(entries.begin(), entries.end(),
                                      [&](const Entry& e) { return SamePair(e.record, record); });
        // The fresh record replaces the old one and the flag alone carries over. With A-B
        // announced and A-B, C-D current, A-B stays announced, C-D waits for its enter and nothing
        // has ended.
        next.push_back(Entry{record, old != entries.end() && old->announced});
    }
    entries = std::move(next);
    return ended;
}

// Removes the pairs a collider is in; returns those already announced.
template <class Entry, class Record>
std::vector<Record> RemovePairsOf(std::vector<Entry>& entries, InstanceId id)
{
    std::vector<Record> ended;
    for (const Entry& entry : entries) {
        if (entry.announced && Involves(entry.record, id))
            ended.push_back(entry.record);
    }
    // Erased before the caller raises the exits, so a callback that disables the same collider
    // finds no pair left to end again.
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return Involves(e.record, id); }),
                  entries.end());
    return ended;
}

// The first pair not yet announced, marked as announced. Searched afresh each time because the
// previous announcement's callbacks may have removed pairs.
template <class Entry, class Record>
bool TakeUnannounced(std::vector<Entry>& entries, Record& out)
{
    const auto next = std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.announced; });
    if (next == entries.end())
        return false;
    // Marked before the caller raises the enter, so a pair ended from inside that callback still
    // gets its exit.
    next->announced = true;
    // Copied out because the callback may erase entries from the vector.
    out = next->record;
    return true;
}

}  // namespace

void ContactEvents::UpdateCollisions(const std::vector<ContactRecord>& touching)
{
    // Renew runs once, before the first exit, so callbacks already find the new pairs in
    // m_contacts.
    for (const ContactRecord& record : Renew<Contact, ContactRecord>(m_contacts, touching))
        RaiseCollision(record, false);
    AnnounceNewContacts();
}

void ContactEvents::UpdateOverlaps(const std::vector<OverlapRecord>& overlapping)
{
    // Taken before Renew replaces the list: a pair announced below in this step gets its enter
    // alone, and its first stay comes with the next update.
    std::vector<OverlapRecord> continuing;
    for (const Overlap& overlap : m_overlaps) {
        if (overlap.announced)
            continuing.push_back(overlap.record);
    }
    for (const OverlapRecord& record : Renew<Overlap, OverlapRecord>(m_overlaps, overlapping))
        RaiseTrigger(record, ETriggerPhase::Exit);
    for (const OverlapRecord& record : continuing) {
        // Leaves out pairs that ended in this step and pairs that an earlier callback removed.
        const bool stillThere = std::any_of(m_overlaps.begin(), m_overlaps.end(),
                                            [&](const Overlap& o) { return o.announced && SamePair(o.record, record); });
        if (stillThere)
            RaiseTrigger(record, ETriggerPhase::Stay);
    }
    AnnounceNewOverlaps();
}

void ContactEvents::EndPairsOf(const Collider& collider)
{
    // Kept as a value, so removing the overlaps needs nothing from the collider after the contact
    // callbacks have run.
    const InstanceId id = collider.GetInstanceID();
    for (const ContactRecord& record : RemovePairsOf<Contact, ContactRecord>(m_contacts, id))
        RaiseCollision(record, false);
    for (const OverlapRecord& record : RemovePairsOf<Overlap, OverlapRecord>(m_overlaps, id))
        RaiseTrigger(record, ETriggerPhase::Exit);
}

// Returns a copy, so later callbacks can't disturb it; pairs still waiting for their enter are
// included.
std::vector<ContactRecord> ContactEvents::Contacts() const
{
    std::vector<ContactRecord> records;
    for (const Contact& contact : m_contacts)
        records.push_back(contact.record);
    return records;
}

void ContactEvents::AnnounceNewContacts()
{
    ContactRecord record;
    // Each round marks one pair, so the loop ends when none is left unannounced.
    while (TakeUnannounced(m_contacts, record))
        RaiseCollision(record, true);
}

void ContactEvents::AnnounceNewOverlaps()
{
    OverlapRecord record;
    while (TakeUnannounced(m_overlaps, record))
        RaiseTrigger(record, ETriggerPhase::Enter);
}

}  // namespace engine::detail
