#pragma once
#include "engine/prefs/PrefsValue.h"

#include <string_view>

// A preference backend. Reads and writes go to memory at once; Flush persists them.
// Destroying a store never writes: the engine flushes before it lets one go.
class IPrefsStore {
public:
    virtual ~IPrefsStore() = default;

    [[nodiscard]] virtual const PrefsValue* Find(std::string_view key) const = 0;  // valid until the next change
    virtual void Set(std::string_view key, PrefsValue value) = 0;                    // replaces value and type
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    [[nodiscard]] virtual bool IsDirty() const = 0;  // changed since the last successful flush
    virtual bool Flush() = 0;                        // false when persisting failed; the store stays dirty
};
