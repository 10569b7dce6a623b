/*
 * Gives the game typed access to one process-wide store, which every call reaches through Store().
 * Getters look the key up and fall back to the caller's default; setters pass the value on with
 * its exact type, which later reads must match. Saving and its status are left to the installed
 * store.
 */
#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"

#include <cmath>

namespace {

std::unique_ptr<IPrefsStore>& Installed()
{
    static std::unique_ptr<IPrefsStore> store;
    return store;
}

// Creates a memory store on first use, and again after SetStore was given null, so callers need no
// check.
IPrefsStore& Store()
{
    std::unique_ptr<IPrefsStore>& store = Installed();
    if (!store) {
        store = std::make_unique<MemoryPrefsStore>();
    }
    return *store;
}

// Null both for a missing key and for a value of another type; nothing is converted, so an int 3
// read as float gives the default. The pointer goes stale at the next change, hence the getters
// copy at once.
template<class T>
const T* FindAs(std::string_view key)
{
    const PrefsValue* value = Store().Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int def)
{
    const int* value = FindAs<int>(key);
    return value ? *value : def;
}

void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }

float Prefs::GetFloat(std::string_view key, float def)
{
    const float* value = FindAs<float>(key);
    return value ? *value : def;
}

void Prefs::SetFloat(std::string_view key, float value)
{
    // The saved form has no infinities or NaN; refusing here keeps memory and file in agreement.
    if (!std::isfinite(value)) {
        Log::Warning("Prefs->SetFloat: " + std::string(key) + " is not a finite number, kept the old value");
        return;
    }
    Store().Set(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view def)
{
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(def);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

// The visitor must not delete keys, because the store is still iterating over its map.
void Prefs::VisitInts(std::string_view prefix, const std::function<void(std::string_view key, int value)>& visit)
{
    Store().VisitPrefix(prefix, [&visit](std::string_view key, const PrefsValue& value) {
        if (const int* number = std::get_if<int>(&value)) {
            visit(key, *number);
        }
    });
}

bool Prefs::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }
void Prefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
void Prefs::Save() { Store().Flush(); }

void Prefs::SetStore(std::unique_ptr<IPrefsStore> store) { Installed() = std::move(store); }
IPrefsStore* Prefs::GetStore() { return &Store(); }

void Prefs::FlushIfDirty()
{
    if (Store().IsDirty()) {
        Store().Flush();
    }
}

bool Prefs::IsDirty() { return Store().IsDirty(); }
std::string Prefs::SaveProblem() { return Store().SaveProblem(); }
bool Prefs::HasFailedToSave() { return Store().FailedFlushCount() > 0; }
