/*
 * Holds the event hub's state in one function-local static and runs the string and enum channels
 * over it; the type channel's templates borrow their dispatcher maps from here. A dispatch calls a
 * key's persistent handlers first, then its once-only ones. Handler lists use shared ownership and
 * tombstones so that handlers may add or remove registrations while they run, whereas persistent
 * enum handlers form one combined handle that is called from a copy. No lock guards the maps, so
 * calls must not overlap across threads.
 */
#include "framework/Event/GlobalEvent.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <algorithm>

namespace {

// One registration; removal during a dispatch leaves a tombstone so the walk's positions stay put.
struct Entry {
    EventHandle handle;
    bool removed = false;
};

struct HandlerList {
    std::vector<std::shared_ptr<Entry>> entries;
    // Counts the walks of this list now on the stack, nested dispatches included; entries may be
    // erased only at 0.
    int dispatchDepth = 0;

    // Tombstones do not count, so a handler removed during a dispatch can be added again before
    // that dispatch ends.
    [[nodiscard]] bool Contains(const EventHandle& handle) const
    {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return !e->removed && e->handle == handle; });
    }
    void RemoveFirst(const EventHandle& handle)
    {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (!(*it)->removed && (*it)->handle == handle) {
                (*it)->removed = true;
                // Erasing under a walk would shift later entries: with [A, B, C], A removing
                // itself at position 0 would move B there, and the walk would go on at 1 with C.
                // The tombstone keeps B at 1 until Compact.
                if (dispatchDepth == 0) {
                    entries.erase(it);
                }
                return;
            }
        }
    }
    // Marks without erasing, so a walk still holding this list calls none of the remaining
    // entries, even after the list has left its map.
    void RemoveAll()
    {
        for (auto& e : entries) {
            e->removed = true;
        }
    }
    void Compact()
    {
        if (dispatchDepth == 0) {
            entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->removed; }),
                          entries.end());
        }
    }
};
using ListMap = std::map<std::string, std::shared_ptr<HandlerList>, std::less<>>;

struct EnumSlot {
    EventHandle combined;
    bool present = false;
};

struct HubState {
    std::map<std::string, EventHandle> enumPersistent;  // keyed by "<enum type>#<value>"
    std::map<std::string, std::shared_ptr<HandlerList>> enumOnce;
    ListMap stringPersistent;
    ListMap stringOnce;
    std::map<std::type_index, std::unique_ptr<GlobalEvent::EventDispatcher>> typePersistent;
    std::map<std::type_index, std::unique_ptr<GlobalEvent::EventDispatcher>> typeOnce;
    GlobalEvent::DispatchObserver observer;
};

HubState& Hub()
{
    static HubState hub;
    return hub;
}

// The text of the error being handled: its type and message, whatever was thrown.
std::string CurrentErrorText()
{
    // Rethrows to recover the type, so this may run only while an exception is being handled; with
    // none active, a bare throw terminates the program.
    try {
        throw;
    } catch (const std::exception& ex) {
        return TypeNameOf(typeid(ex)) + ": " + ex.what();
    } catch (...) {
        return "unknown error: an exception that is not a std::exception";
    }
}

void LogSkippedTarget(const EventTarget& target)
{
    Log::Error("GlobalEvent->DispatchEvent: skipped " + target.ToString() + ", its owner was destroyed without removing it");
}

// Walks a list by position against its current length: handlers added meanwhile are called in
// this dispatch, removed ones are skipped, and a removal never shifts the next handler away.
void Walk(const std::shared_ptr<HandlerList>& list, const EventArgs& args, const std::string* keyForErrors)
{
    ++list->dispatchDepth;
    for (std::size_t i = 0; i < list->entries.size(); ++i) {
        const std::shared_ptr<Entry> entry = list->entries[i];
        if (entry->removed) {
            continue;
        }
        for (const EventHandle::Target& target : entry->handle.InvocationList()) {
            if (target.IsOwnerGone()) {
                LogSkippedTarget(target);
                continue;
            }
            // The guard is per target: one that throws is logged and the next still runs, unlike
            // in CallCombined.
            try {
                target.fn(args);
            } catch (...) {
                if (keyForErrors != nullptr) {
                    Log::Error("eventKey : " + *keyForErrors);
                }
                Log::Error(CurrentErrorText());
            }
            // A target may have removed its own entry; the rest of that multicast handler is then
            // not called.
            if (entry->removed) {
                break;
            }
        }
    }
    --list->dispatchDepth;
    list->Compact();
}

std::shared_ptr<HandlerList> Find(ListMap& map, const std::string& key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

// The type name keeps equal values of different enums apart: value 3 of a type named N gives
// "N#3".
std::string EnumMapKey(const std::type_index& type, long long value) { return std::string(type.name()) + "#" + std::to_string(value); }

}  // namespace

const EventArgs& GlobalEvent::EmptyArgs()
{
    static const EventArgs empty;
    return empty;
}

void GlobalEvent::AddEvent(const std::string& eventKey, const EventHandle& handle, bool isUseOnce)
{
    ListMap& map = isUseOnce ? Hub().stringOnce : Hub().stringPersistent;
    auto& list = map[eventKey];
    if (!list) {
        list = std::make_shared<HandlerList>();
    }
    // Only the chosen list is checked, so one handle may be both persistent and once-only; it then
    // runs twice in the next dispatch.
    if (list->Contains(handle)) {
        Log::Warning("already existing EventType: " + eventKey + " handle: " + handle.ToString());
        return;
    }
    list->entries.push_back(std::make_shared<Entry>(Entry{handle, false}));
}

void GlobalEvent::RemoveEvent(const std::string& eventKey, const EventHandle& handle)
{
    if (auto list = Find(Hub().stringPersistent, eventKey)) {
        list->RemoveFirst(handle);
    }
    if (auto list = Find(Hub().stringOnce, eventKey)) {
        list->RemoveFirst(handle);
    }
}

void GlobalEvent::RemoveEvent(const std::string& eventKey)
{
    for (ListMap* map : {&Hub().stringPersistent, &Hub().stringOnce}) {
        if (auto list = Find(*map, eventKey)) {
            list->RemoveAll();
            map->erase(eventKey);
        }
    }
}

void GlobalEvent::DispatchEvent(const std::string& eventKey, const EventArgs& args)
{
    if (Hub().observer) {
        Hub().observer(eventKey, args);
    }
    if (auto list = Find(Hub().stringPersistent, eventKey)) {
        Walk(list, args, &eventKey);
    }
    // Looked up only now, so a once-only handler added by a persistent one above still runs in
    // this dispatch.
    auto once = Find(Hub().stringOnce, eventKey);
    if (!once) {
        return;
    }
    Walk(once, args, nullptr);
    // Drops the persistent list too: after persistent A and once-only B have run, a second
    // dispatch of the key calls neither unless they are added again.
    RemoveEvent(eventKey);
}

void GlobalEvent::RemoveAllEvent()
{
    for (auto& [key, list] : Hub().enumOnce) {
        list->RemoveAll();
    }
    Hub().enumOnce.clear();
    Hub().enumPersistent.clear();
    for (auto& [key, list] : Hub().stringPersistent) {
        list->RemoveAll();
    }
    Hub().stringPersistent.clear();
}

void GlobalEvent::AddEnumEvent(const EnumKey& key, const EventHandle& handle, bool isUseOnce)
{
    const std::string mapKey = EnumMapKey(key.type, key.value);
    if (isUseOnce) {
        auto& list = Hub().enumOnce[mapKey];
        if (!list) {
            list = std::make_shared<HandlerList>();
        }
        if (list->Contains(handle)) {
            Log::Warning("already existing EventType: " + key.text + " handle: " + handle.ToString());
            return;
        }
        list->entries.push_back(std::make_shared<Entry>(Entry{handle, false}));
        return;
    }
    // No duplicate check here: a handle combined twice runs twice per dispatch, and one removal
    // takes off only the later occurrence.
    auto& combined = Hub().enumPersistent[mapKey];
    combined = combined.Combine(handle);
}

void GlobalEvent::RemoveEnumEvent(const EnumKey& key, const EventHandle& handle)
{
    const std::string mapKey = EnumMapKey(key.type, key.value);
    if (auto it = Hub().enumOnce.find(mapKey); it != Hub().enumOnce.end()) {
        it->second->RemoveFirst(handle);
        it->second->Compact();
        // An empty list left in the map would count as once-only handlers at the next dispatch,
        // which would then drop the persistent ones as well.
        if (it->second->entries.empty()) {
            Hub().enumOnce.erase(it);
        }
    }
    if (auto it = Hub().enumPersistent.find(mapKey); it != Hub().enumPersistent.end()) {
        it->second = it->second.Remove(handle);
    }
}

void GlobalEvent::RemoveEnumKey(const EnumKey& key)
{
    const std::string mapKey = EnumMapKey(key.type, key.value);
    if (auto it = Hub().enumOnce.find(mapKey); it != Hub().enumOnce.end()) {
        it->second->RemoveAll();
        Hub().enumOnce.erase(it);
    }
    Hub().enumPersistent.erase(mapKey);
}

void GlobalEvent::DispatchEnumEvent(const EnumKey& key, const EventArgs& args)
{
    const std::string mapKey = EnumMapKey(key.type, key.value);
    if (auto it = Hub().enumPersistent.find(mapKey); it != Hub().enumPersistent.end() && !it->second.IsEmpty()) {
        // Works on a copy, because a handler may change or erase this map entry while it runs;
        // changes to the persistent handlers take effect from the next dispatch.
        CallCombined(EventHandle(it->second), args);
    }
    const auto once = Hub().enumOnce.find(mapKey);
    if (once == Hub().enumOnce.end()) {
        return;
    }
    // Shared ownership keeps the list alive if a handler removes the key during the walk.
    const auto list = once->second;
    Walk(list, args, nullptr);
    RemoveEnumKey(key);  // as the string channel: a dispatch that found once-only handlers drops the key
}

void GlobalEvent::LogCurrentError() { Log::Error(CurrentErrorText()); }

void GlobalEvent::LogSkipped(const EventTarget& target) { LogSkippedTarget(target); }

std::map<std::type_index, std::unique_ptr<GlobalEvent::EventDispatcher>>& GlobalEvent::TypeMap(bool isUseOnce)
{
    return isUseOnce ? Hub().typeOnce : Hub().typePersistent;
}

void GlobalEvent::SetDispatchObserver(DispatchObserver observer) { Hub().observer = std::move(observer); }

// Destroys the type dispatchers as well, so no type-channel dispatch may be in progress.
void GlobalEvent::Reset()
{
    HubState& hub = Hub();
    hub.enumPersistent.clear();
    hub.enumOnce.clear();
    hub.stringPersistent.clear();
    hub.stringOnce.clear();
    hub.typePersistent.clear();
    hub.typeOnce.clear();
    hub.observer = nullptr;
}

ChangeModelEvent& EventManager::changeModelEvent()
{
    static ChangeModelEvent event;
    return event;
}
