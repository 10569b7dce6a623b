#pragma once
#include "engine/prefs/PrefsValue.h"

#include <functional>
#include <string>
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

    // Calls `visit` for every key that starts with `prefix`, in key order, in time proportional to
    // the number of such keys.
    using Visitor = std::function<void(std::string_view key, const PrefsValue& value)>;
    virtual void VisitPrefix(std::string_view prefix, const Visitor& visit) const = 0;

    [[nodiscard]] virtual bool IsDirty() const = 0;  // changed since the last successful flush
    virtual bool Flush() = 0;                        // false when persisting failed; the store stays dirty
    // Why the last flush failed, in a few words a player can read ("No space left on device");
    // empty when it succeeded.
    [[nodiscard]] virtual std::string SaveProblem() const = 0;
    [[nodiscard]] virtual int FailedFlushCount() const = 0;  // since the store was made
};
