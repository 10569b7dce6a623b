#pragma once
#include "engine/prefs/IPrefsStore.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The game's key-value preferences over the store the engine installs (a memory store until then).
// A key holds one type; reading it as another type gives the caller's default; a set replaces value
// and type and is visible to the next read at once. The engine flushes at the end of every frame in
// which something changed, so nothing is batched beyond the frame.
class Prefs {
public:
    [[nodiscard]] static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    [[nodiscard]] static float GetFloat(std::string_view key, float def = 0.f);
    static void SetFloat(std::string_view key, float value);  // a non-finite value is refused
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetString(std::string_view key, std::string_view value);

    // Every int whose key starts with `prefix` (other types are passed over), in key order, in time
    // proportional to the number of such keys rather than to the keys one could form.
    static void VisitInts(std::string_view prefix, const std::function<void(std::string_view key, int value)>& visit);

    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();  // persists now

    static void SetStore(std::unique_ptr<IPrefsStore> store);  // the old store is dropped unsaved
    [[nodiscard]] static IPrefsStore* GetStore();               // never null
    static void FlushIfDirty();                                 // end of frame, focus loss, quit
    [[nodiscard]] static bool IsDirty();
    // Why saving fails now, for the player; empty while it works.
    [[nodiscard]] static std::string SaveProblem();
    // Whether any save of this session failed, also one that later worked again.
    [[nodiscard]] static bool HasFailedToSave();
};
