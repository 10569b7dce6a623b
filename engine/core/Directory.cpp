/*
 * Wraps std::filesystem calls, turning failures into a log line through Fail and a plain return
 * value. Creating a folder that exists and deleting one that is missing both count as success, so
 * callers need no check beforehand.
 */
#include "engine/core/Directory.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <system_error>

namespace {

void Fail(std::string_view operation, const std::filesystem::path& dir, const std::string& reason)
{
    Log::Error("Directory->" + std::string(operation) + ": " + reason + " " + dir.string());
}

bool HasSuffix(const std::string& name, std::string_view suffix)
{
    // The strict > means a file named just ".png" does not match the suffix ".png".
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool Directory::Create(const std::filesystem::path& dir)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // create_directories returns false for a folder that was already there, so its result is
    // ignored and the folder itself is checked.
    if (error || !std::filesystem::is_directory(dir, error)) {
        Fail("Create", dir, "cannot create");
        return false;
    }
    return true;
}

bool Directory::Exists(const std::filesystem::path& dir)
{
    std::error_code error;
    return std::filesystem::is_directory(dir, error);
}

bool Directory::Delete(const std::filesystem::path& dir, bool recursive)
{
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as present, and a link to a
    // folder is refused below with its target untouched.
    if (!std::filesystem::exists(std::filesystem::symlink_status(dir, error))) {
        return true;
    }
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(dir, error))) {
        Fail("Delete", dir, "not a folder");
        return false;
    }
    if (recursive) {
        std::filesystem::remove_all(dir, error);
    } else {
        // Takes only an empty folder; a filled one sets error and is reported.
        std::filesystem::remove(dir, error);
    }
    if (error) {
        Fail("Delete", dir, "cannot delete (" + error.message() + ")");
        return false;
    }
    return true;
}

std::vector<std::filesystem::path> Directory::Files(const std::filesystem::path& dir, std::string_view suffix)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::exists(dir, error)) {
        return files;
    }
    std::filesystem::directory_iterator it(dir, error);
    if (error) {
        Fail("Files", dir, "cannot list (" + error.message() + ")");
        return files;
    }
    for (const std::filesystem::directory_entry& entry : it) {
        if (entry.is_regular_file(error) && (suffix.empty() || HasSuffix(entry.path().filename().string(), suffix))) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}
