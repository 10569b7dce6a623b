#pragma once
#include "engine/prefs/MemoryPrefsStore.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

// Preferences saved in <data>/prefs.json. A flush writes prefs.json.tmp, syncs it, renames prefs.json
// to prefs.json.bak, renames the temp file to prefs.json and syncs the folder, so a kill at any
// moment leaves either the new file or the previous one as the backup, never a torn file.
// Loading takes prefs.json, else prefs.json.bak, else starts empty; a file that does not parse is
// kept aside as "<name>.corrupt-<UTC yyyymmddThhmmss>" and never overwritten.
class FilePrefsStore final : public MemoryPrefsStore {
public:
    using UtcNow = std::function<std::chrono::system_clock::time_point()>;

    // Loads at once. `utcNow` names kept-aside files; the system clock when empty.
    explicit FilePrefsStore(std::filesystem::path dataDir, UtcNow utcNow = {});

    [[nodiscard]] std::filesystem::path FilePath() const;  // <data>/prefs.json

protected:
    bool Persist(const PrefsMap& values) override;

private:
    [[nodiscard]] std::filesystem::path Sibling(std::string_view suffix) const;
    [[nodiscard]] std::optional<PrefsMap> TryLoad(const std::filesystem::path& file);
    void KeepAside(const std::filesystem::path& file);
    [[nodiscard]] bool Write(const std::string& text, std::string& error) const;

    std::filesystem::path m_dataDir;
    UtcNow m_utcNow;
    bool m_writeFailing = false;  // report a failing disk once, not every frame
};
