#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// Building blocks of crash-safe writes, shared by File and the preference store. Each returns false
// with a reason in `error` instead of logging, so callers decide how loud a failure is.
namespace engine::detail {

// Writes `data` to `tempFile` (replacing it) and syncs it to disk; removes it again on failure.
[[nodiscard]] bool WriteSyncedTemp(const std::filesystem::path& tempFile, std::string_view data, std::string& error);

// Renames atomically, replacing `to`.
[[nodiscard]] bool RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                                   std::string& error);

// Makes `target` a copy of `source` without a moment in which `target` is missing: a hard link
// when the file system has them, else a synced copy, named `target`.tmp and renamed over `target`.
[[nodiscard]] bool ReplaceWithCopyOf(const std::filesystem::path& source, const std::filesystem::path& target,
                                     std::string& error);

// Syncs a folder so renames inside it survive a power loss.
[[nodiscard]] bool SyncDirectory(const std::filesystem::path& dir, std::string& error);

// The folder a file lives in; "." for a bare file name.
[[nodiscard]] std::filesystem::path FolderOf(const std::filesystem::path& file);

}  // namespace engine::detail
