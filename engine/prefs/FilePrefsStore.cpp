/*
 * Backs the in-memory preferences with a JSON file in one folder. The constructor fills the map
 * from the main file or its backup; after that the disk is touched only when the base class's
 * Flush calls Persist, which encodes the whole map and passes the text to Write. Write goes
 * through a temp file and two renames, and their order decides what a later load can find.
 */
#include "engine/prefs/FilePrefsStore.h"

#include "engine/core/DurableWrite.h"
#include "engine/core/File.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsJson.h"

#include <ctime>
#include <system_error>

namespace {

constexpr std::string_view FileName = "prefs.json";

std::string UtcStamp(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    // Eight digits, a T and six digits make 15 characters plus the terminator, which fits.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return text;
}

}  // namespace

// TryLoad may reach m_utcNow through KeepAside, so an empty function is replaced before any
// loading starts.
FilePrefsStore::FilePrefsStore(std::filesystem::path dataDir, UtcNow utcNow)
    : m_dataDir(std::move(dataDir)), m_utcNow(utcNow ? std::move(utcNow) : UtcNow(&std::chrono::system_clock::now))
{
    if (std::optional<PrefsMap> values = TryLoad(FilePath())) {
        Load(std::move(*values));
        return;
    }
    if (std::optional<PrefsMap> values = TryLoad(Sibling(".bak"))) {
        Log::Warning("FilePrefsStore->Load: prefs.json missing or unreadable, loaded " + Sibling(".bak").string());
        Load(std::move(*values));
        return;
    }
    Log::Info("FilePrefsStore->Load: no saved preferences in " + m_dataDir.string() + ", starting empty");
}

std::filesystem::path FilePrefsStore::FilePath() const { return m_dataDir / FileName; }

std::filesystem::path FilePrefsStore::Sibling(std::string_view suffix) const
{
    return m_dataDir / (std::string(FileName) + std::string(suffix));
}

std::optional<PrefsMap> FilePrefsStore::TryLoad(const std::filesystem::path& file)
{
    if (!File::Exists(file)) {
        return std::nullopt;
    }
    // A file that exists but cannot be read stays where it is; only text that fails to decode is
    // renamed.
    const std::optional<std::string> text = File::ReadAllText(file);
    if (!text) {
        return std::nullopt;
    }
    std::string error;
    std::optional<engine::detail::PrefsJson::Decoded> decoded = engine::detail::PrefsJson::Decode(*text, error);
    if (!decoded) {
        Log::Error("FilePrefsStore->Load: " + file.string() + " is " + error + ", kept aside");
        KeepAside(file);
        return std::nullopt;
    }
    // Skipped entries never enter the map, so the next successful flush writes a file without
    // them.
    for (const std::string& skipped : decoded->skipped) {
        Log::Warning("FilePrefsStore->Load: skipped " + skipped + " in " + file.string());
    }
    return std::move(decoded->values);
}

void FilePrefsStore::KeepAside(const std::filesystem::path& file)
{
    const std::string base = file.string() + ".corrupt-" + UtcStamp(m_utcNow());
    std::filesystem::path aside = base;
    std::error_code checkError;
    // Names taken within the same second go on to "-1", "-2" and so on. A failed check makes
    // exists return false and ends the loop, hence the test of checkError below.
    for (int counter = 1; std::filesystem::exists(aside, checkError); ++counter) {
        aside = base + "-" + std::to_string(counter);
    }
    if (checkError) {  // cannot tell whether the name is free, so replace nothing
        Log::Error("FilePrefsStore->Load: cannot check " + aside.string() + ": " + checkError.message());
        return;
    }
    std::string error;
    if (engine::detail::RenameReplacing(file, aside, error)) {
        Log::Info("FilePrefsStore->Load: kept " + aside.string());
    } else {
        Log::Error("FilePrefsStore->Load: " + error);
    }
}

bool FilePrefsStore::Persist(const PrefsMap& values)
{
    std::string error;
    if (!Write(engine::detail::PrefsJson::Encode(values), error)) {
        if (!m_writeFailing) {
            Log::Error("FilePrefsStore->Flush: " + error);
        }
        // Returning false keeps the base store dirty, so a later flush tries again; the first
        // success clears this flag.
        m_writeFailing = true;
        return false;
    }
    if (m_writeFailing) {
        Log::Info("FilePrefsStore->Flush: saving works again");
    }
    m_writeFailing = false;
    return true;
}

bool FilePrefsStore::Write(const std::string& text, std::string& error) const
{
    const std::filesystem::path temp = Sibling(".tmp");
    const std::filesystem::path current = FilePath();
    // Until the temp file is complete, neither prefs.json nor the backup is touched.
    if (!engine::detail::WriteSyncedTemp(temp, text, error)) {
        return false;
    }
    // When prefs.json is gone (kept aside, or a kill between the two renames) the backup stays.
    if (File::Exists(current) && !engine::detail::RenameReplacing(current, Sibling(".bak"), error)) {
        return false;
    }
    // If this rename fails after the backup rename, the last good data is in the .bak file, and
    // the next attempt skips the backup step. A failed folder sync also counts as a failed flush,
    // although the new file is already in place.
    return engine::detail::RenameReplacing(temp, current, error) && engine::detail::SyncDirectory(m_dataDir, error);
}
