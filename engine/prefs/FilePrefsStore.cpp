/*
 * Fills the in-memory base from disk on construction and writes the whole map back through Persist
 * whenever the base flushes. Loading runs through TryLoad, which reads and decodes a file and puts
 * the original aside if some of it could not be used, before a flush can replace it. If that
 * fails, m_disabledReason is set and Persist refuses to write for the rest of the session. Saving
 * runs through Write, whose order of temp file, backup, rename and folder sync is what lets a save
 * survive a kill.
 */
#include "engine/prefs/FilePrefsStore.h"

#include "engine/core/DurableWrite.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsJson.h"

#include <ctime>
#include <fstream>
#include <system_error>

namespace {

constexpr std::string_view FileName = "prefs.json";

std::string UtcStamp(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    // Eight date digits, a T and six time digits make 15 characters, so the terminator fits with
    // room to spare.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return text;
}

// The system's own words at the end of a reason ("...: No space left on device"), which a player
// can read without the paths before them.
std::string PlayerReason(const std::string& error)
{
    // The last separator counts: "cannot write x: y: No space left on device" gives "No space left
    // on device". Text without a separator is returned whole.
    const std::size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}

}  // namespace

FilePrefsStore::FilePrefsStore(std::filesystem::path dataDir, UtcNow utcNow)
    : m_dataDir(std::move(dataDir)), m_utcNow(utcNow ? std::move(utcNow) : UtcNow(&std::chrono::system_clock::now))
{
    // Load leaves the store clean, so a successful start alone does not make it dirty.
    if (std::optional<PrefsMap> values = TryLoad(FilePath())) {
        Load(std::move(*values));
        return;
    }
    // Also reached when TryLoad has just moved prefs.json aside. The backup's values then live in
    // memory, and prefs.json exists again only after the next successful flush.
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

std::optional<std::string> FilePrefsStore::ReadSaved(const std::filesystem::path& file, std::string& error) const
{
    std::error_code fault;
    // Follows links, so a link to a regular file is accepted, while a folder or device is refused
    // before it is opened.
    if (!std::filesystem::is_regular_file(file, fault)) {
        error = fault ? "not readable: " + fault.message() : "not a file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, fault);
    if (fault) {
        error = "not readable: " + fault.message();
        return std::nullopt;
    }
    if (size > engine::detail::PrefsJson::MaxBytes) {  // refused before a byte is read
        error = "larger than " + std::to_string(engine::detail::PrefsJson::MaxBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file that shrank after its size was taken gives a short read, which is refused rather than
    // decoded with trailing zero bytes.
    if (!in || in.gcount() != static_cast<std::streamsize>(text.size())) {
        error = "not readable";
        return std::nullopt;
    }
    return text;
}

std::optional<PrefsMap> FilePrefsStore::TryLoad(const std::filesystem::path& file)
{
    std::error_code fault;
    // Looks at the name itself, not at a link's target: a dangling link counts as existing and is
    // kept aside. Only a name that is really absent returns quietly; a failed check goes on to
    // ReadSaved, which reports it.
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, fault);
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    // Anything that exists under the name is kept, never replaced by the next flush.
    std::string error;
    const std::optional<std::string> text = ReadSaved(file, error);
    if (!text) {
        Log::Error("FilePrefsStore->Load: " + file.string() + " is " + error + ", kept aside");
        MoveAside(file);
        return std::nullopt;
    }
    std::optional<engine::detail::PrefsJson::Decoded> decoded = engine::detail::PrefsJson::Decode(*text, error);
    if (!decoded) {
        Log::Error("FilePrefsStore->Load: " + file.string() + " is " + error + ", kept aside");
        MoveAside(file);
        return std::nullopt;
    }
    for (const std::string& skipped : decoded->skipped) {
        Log::Warning("FilePrefsStore->Load: skipped " + skipped + " in " + file.string());
    }
    if (decoded->replacedBytes > 0) {
        Log::Warning("FilePrefsStore->Load: read " + std::to_string(decoded->replacedBytes) +
                     " bytes of invalid UTF-8 in " + file.string() + " as U+FFFD");
    }
    // The copy takes the bytes as read, not the repaired text. The values are used even if the
    // copy fails, but saving is then disabled, so the file stays as it was.
    if (decoded->IsRepaired()) {
        CopyAside(file, *text);  // the next flush writes the repaired values over the file
    }
    return std::move(decoded->values);
}

std::filesystem::path FilePrefsStore::FreeAsideName(const std::filesystem::path& file, std::string& error) const
{
    const std::string base = file.string() + ".corrupt-" + UtcStamp(m_utcNow());
    std::filesystem::path aside = base;
    std::error_code checkError;
    // A second file kept in the same second gets "-1", a third "-2". A failed check also ends the
    // loop, because exists then returns false; checkError tells the two cases apart.
    for (int counter = 1; std::filesystem::exists(aside, checkError); ++counter) {
        aside = base + "-" + std::to_string(counter);
    }
    if (checkError) {  // cannot tell whether the name is free, so replace nothing
        error = "cannot check " + aside.string() + ": " + checkError.message();
        // An empty path means failure, with the reason in error; both callers test for it before
        // touching the disk.
        return {};
    }
    return aside;
}

void FilePrefsStore::MoveAside(const std::filesystem::path& file)
{
    std::string error;
    const std::filesystem::path aside = FreeAsideName(file, error);
    if (!aside.empty() && engine::detail::RenameReplacing(file, aside, error)) {
        Log::Info("FilePrefsStore->Load: kept " + aside.string());
        return;
    }
    Log::Error("FilePrefsStore->Load: " + error);
    DisableSaving(file.filename().string() + " cannot be read or moved aside");
}

void FilePrefsStore::CopyAside(const std::filesystem::path& file, const std::string& text)
{
    std::string error;
    const std::filesystem::path aside = FreeAsideName(file, error);
    // The copy is written straight under its final name, and the folder sync makes that name
    // durable before a flush may replace the original.
    if (!aside.empty() && engine::detail::WriteSyncedTemp(aside, text, error) &&
        engine::detail::SyncDirectory(m_dataDir, error)) {
        Log::Info("FilePrefsStore->Load: kept a copy as " + aside.string() + " before dropping what it could not read");
        return;
    }
    Log::Error("FilePrefsStore->Load: " + error);
    DisableSaving("no copy of " + file.filename().string() + " could be kept");
}

void FilePrefsStore::DisableSaving(const std::string& reason)
{
    // The first reason holds, so a later failure on the backup does not hide what went wrong with
    // prefs.json.
    if (m_disabledReason.empty()) {
        m_disabledReason = reason;
        Log::Error("FilePrefsStore->Load: " + reason + "; this session runs without saving");
    }
}

bool FilePrefsStore::Persist(const PrefsMap& values)
{
    std::string error;
    // Checked before anything is written. Returning false keeps the base dirty and counts as a
    // failed flush.
    if (!m_disabledReason.empty()) {
        m_problem = m_disabledReason;
        return false;
    }
    if (!Write(engine::detail::PrefsJson::Encode(values), error)) {
        // Must be tested before m_problem is overwritten below, since its old value tells whether
        // the previous flush failed too.
        if (m_problem.empty()) {  // a failing disk is reported once, not every frame
            Log::Error("FilePrefsStore->Flush: " + error);
        }
        m_problem = PlayerReason(error);
        return false;
    }
    if (!m_problem.empty()) {
        Log::Info("FilePrefsStore->Flush: saving works again");
    }
    m_problem.clear();
    return true;
}

bool FilePrefsStore::Write(const std::string& text, std::string& error)
{
    const std::filesystem::path temp = Sibling(".tmp");
    const std::filesystem::path current = FilePath();
    // The complete new text is on disk before the current file or its backup is touched, so a full
    // disk costs neither.
    if (!engine::detail::WriteSyncedTemp(temp, text, error)) {
        return false;
    }
    // When prefs.json is gone (kept aside, or never written) the backup stays as it is.
    std::error_code fault;
    if (std::filesystem::is_regular_file(current, fault)) {
        std::string backupError;
        const bool backedUp = engine::detail::ReplaceWithCopyOf(current, Sibling(".bak"), backupError);
        if (!backedUp && !m_backupFailing) {  // the save itself goes on: prefs.json is what counts
            Log::Warning("FilePrefsStore->Flush: cannot keep a backup: " + backupError);
        }
        // Cleared by a backup that works, so a new failure after it is logged again.
        m_backupFailing = !backedUp;
    }
    if (!engine::detail::RenameReplacing(temp, current, error)) {
        // The outcome in fault is ignored, so error still holds the reason for the failed rename.
        std::filesystem::remove(temp, fault);
        return false;
    }
    // A failed sync counts as a failed flush although the rename is done; the store stays dirty
    // and the next flush writes again.
    return engine::detail::SyncDirectory(m_dataDir, error);
}
