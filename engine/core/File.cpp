/*
 * Reads whole files into a buffer and replaces files through a synced temp file, logging failures
 * through Fail. Both readers share ReadWhole and both writers share WriteAtomic, with the
 * operation name passed along for the log. The steps of a write must keep their order: sync the
 * data, rename, sync the folder.
 */
#include "engine/core/File.h"

#include "engine/core/DurableWrite.h"
#include "engine/core/Log.h"

#include <fstream>
#include <system_error>

namespace {

void Fail(std::string_view operation, const std::string& reason)
{
    Log::Error("File->" + std::string(operation) + ": " + reason);
}

template<class Buffer>
std::optional<Buffer> ReadWhole(const std::filesystem::path& path, std::string_view operation)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Fail(operation, (std::filesystem::exists(path, error) ? "not a file " : "no file ") + path.string());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!in || error) {
        Fail(operation, "cannot open " + path.string());
        return std::nullopt;
    }
    Buffer buffer(static_cast<std::size_t>(size), {});
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    // A short read fails rather than returning a buffer with zeros at its end, for example when
    // the file shrank after file_size. An empty file passes as 0 == 0 and gives an empty buffer,
    // not none.
    if (in.gcount() != static_cast<std::streamsize>(buffer.size())) {
        Fail(operation, "cannot read " + path.string());
        return std::nullopt;
    }
    return buffer;
}

bool WriteAtomic(const std::filesystem::path& path, std::string_view data, std::string_view operation)
{
    std::filesystem::path temp = path;
    // Turns save.json into save.json.tmp in the same folder, so the rename stays on one file
    // system.
    temp += ".tmp";
    std::string reason;
    if (!engine::detail::WriteSyncedTemp(temp, data, reason)) {
        Fail(operation, reason);
        return false;
    }
    if (!engine::detail::RenameReplacing(temp, path, reason)) {
        std::error_code ignored;
        // A failed cleanup is ignored; the log gives the rename's reason.
        std::filesystem::remove(temp, ignored);
        Fail(operation, reason);
        return false;
    }
    // When this fails the new contents are already in place, so false here means that the rename
    // may not survive a power loss.
    if (!engine::detail::SyncDirectory(engine::detail::FolderOf(path), reason)) {
        Fail(operation, reason);
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(const std::filesystem::path& path)
{
    return ReadWhole<std::vector<std::uint8_t>>(path, "ReadAllBytes");
}

std::optional<std::string> File::ReadAllText(const std::filesystem::path& path)
{
    return ReadWhole<std::string>(path, "ReadAllText");
}

bool File::WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    return WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       "WriteAllBytesAtomic");
}

bool File::WriteAllText(const std::filesystem::path& path, std::string_view text)
{
    return WriteAtomic(path, text, "WriteAllText");
}

bool File::Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool File::Delete(const std::filesystem::path& path)
{
    std::error_code error;
    // Looks at the link itself: deleting a symbolic link removes the link and leaves its target.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status)) {
        return true;
    }
    if (std::filesystem::is_directory(status)) {
        Fail("Delete", "not a file " + path.string());
        return false;
    }
    if (!std::filesystem::remove(path, error)) {
        Fail("Delete", "cannot delete " + path.string() + ": " + error.message());
        return false;
    }
    return true;
}

bool File::Move(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::string reason;
    // Neither folder is synced here, unlike in WriteAtomic, and both paths must be on one file
    // system.
    if (!engine::detail::RenameReplacing(from, to, reason)) {
        Fail("Move", reason);
        return false;
    }
    return true;
}
