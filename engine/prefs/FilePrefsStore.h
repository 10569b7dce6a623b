#pragma once
#include "engine/prefs/MemoryPrefsStore.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Preferences saved in <data>/prefs.json. A flush writes prefs.json.tmp and syncs it, makes
// prefs.json.bak a copy of prefs.json (a hard link where possible), then renames the temp file over
// prefs.json and syncs the folder: once written, prefs.json exists at every moment, and a kill
// leaves either the new file or the previous one, never a torn file.
// Loading takes prefs.json, else prefs.json.bak, else starts empty. A file that cannot be read or
// does not parse (or is beyond the decoder's limits) is moved aside as
// "<name>.corrupt-<UTC yyyymmddThhmmss>" and never overwritten; a file that loads only in part (an
// entry of the wrong type, invalid UTF-8) is first copied there, so nothing read is lost. When a
// file cannot be kept aside, the store runs without saving rather than replace it.
class FilePrefsStore final : public MemoryPrefsStore {
public:
    using UtcNow = std::function<std::chrono::system_clock::time_point()>;

    // Loads at once. `utcNow` names kept-aside files; the system clock when empty.
    explicit FilePrefsStore(std::filesystem::path dataDir, UtcNow utcNow = {});

    [[nodiscard]] std::filesystem::path FilePath() const;  // <data>/prefs.json
    [[nodiscard]] std::string SaveProblem() const override { return m_problem; }
    [[nodiscard]] bool IsSavingDisabled() const { return !m_disabledReason.empty(); }

protected:
    bool Persist(const PrefsMap& values) override;

private:
    [[nodiscard]] std::filesystem::path Sibling(std::string_view suffix) const;
    [[nodiscard]] std::optional<PrefsMap> TryLoad(const std::filesystem::path& file);
    [[nodiscard]] std::optional<std::string> ReadSaved(const std::filesystem::path& file, std::string& error) const;
    [[nodiscard]] std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string& error) const;
    // Moves the file aside, or copies `text` there; on failure saving stops, so the file stays.
    void MoveAside(const std::filesystem::path& file);
    void CopyAside(const std::filesystem::path& file, const std::string& text);
    void DisableSaving(const std::string& reason);
    [[nodiscard]] bool Write(const std::string& text, std::string& error);

    std::filesystem::path m_dataDir;
    UtcNow m_utcNow;
    std::string m_disabledReason;  // why nothing may be written this session; empty while saving is allowed
    std::string m_problem;         // why the last flush failed, for the player; empty after a good one
    bool m_backupFailing = false;  // report a backup that cannot be made once, not every frame
};
