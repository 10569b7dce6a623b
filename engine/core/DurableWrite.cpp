/*
 * Puts bytes on disk in steps that can be chained: write and sync a temporary file, rename it over
 * its target, then sync the folder. The data is synced before the rename, so the final name does
 * not come to point at contents that are still only in memory. ReplaceWithCopyOf runs the first
 * two steps itself but leaves the folder sync to its caller. The functions share no state, and a
 * failure travels back as false with a reason built from errno.
 */
#include "engine/core/DurableWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace engine::detail {
namespace {

std::string Reason(const std::string& what, const std::filesystem::path& path, int errorNumber)
{
    return what + " " + path.string() + ": " + std::strerror(errorNumber);
}

// Owns a POSIX descriptor; closing is checked separately where it matters.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int Get() const { return m_fd; }
    [[nodiscard]] bool IsOpen() const { return m_fd >= 0; }
    bool Close()
    {
        const int fd = m_fd;
        // Forgotten before the close, so the destructor does not close the same number again after
        // the system may have given it to another file.
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteFully(int fd, std::string_view data)
{
    // A write may accept fewer bytes than offered: if 4 of 10 go out, the next round offers the
    // remaining 6. Empty data makes no call and succeeds.
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            // A signal arrived before any byte was written, so the same bytes are offered again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAndSync(const std::filesystem::path& file, std::string_view data, std::string& error)
{
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.IsOpen()) {
        error = Reason("cannot create", file, errno);
        return false;
    }
    if (!WriteFully(fd.Get(), data)) {
        error = Reason("cannot write", file, errno);
        return false;
    }
    // A successful write may have reached only the system's cache; the sync forces it to the
    // device.
    if (::fsync(fd.Get()) != 0) {
        error = Reason("cannot sync", file, errno);
        return false;
    }
    // Some file systems report a late write error only on close, so its result counts too.
    if (!fd.Close()) {
        error = Reason("cannot close", file, errno);
        return false;
    }
    return true;
}

}  // namespace

bool WriteSyncedTemp(const std::filesystem::path& tempFile, std::string_view data, std::string& error)
{
    if (WriteAndSync(tempFile, data, error)) {
        return true;
    }
    ::unlink(tempFile.c_str());
    return false;
}

bool RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error)
{
    if (std::rename(from.c_str(), to.c_str()) == 0) {
        return true;
    }
    error = Reason("cannot rename " + from.string() + " to", to, errno);
    return false;
}

bool ReplaceWithCopyOf(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error)
{
    // Appending to the full name keeps the temporary file in the target's folder, which a rename
    // needs because it cannot cross file systems. A leftover from an earlier run is unlinked
    // first, since link refuses an existing name.
    std::filesystem::path temp = target;
    temp += ".tmp";
    ::unlink(temp.c_str());
    // Whatever made the link fail, the copy is tried next.
    if (::link(source.c_str(), temp.c_str()) != 0) {
        std::ifstream in(source, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in && !in.eof()) {
            error = Reason("cannot read", source, errno);
            return false;
        }
        if (!WriteSyncedTemp(temp, bytes, error)) {
            return false;
        }
    }
    if (!RenameReplacing(temp, target, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool SyncDirectory(const std::filesystem::path& dir, std::string& error)
{
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        error = Reason("cannot open folder", dir, errno);
        return false;
    }
    // Some file systems cannot sync folders at all; their renames are as durable as they get.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) {
        error = Reason("cannot sync folder", dir, errno);
        return false;
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& file)
{
    // "a/b.txt" gives "a", while "b.txt" has an empty parent, which could not be opened as a
    // folder.
    const std::filesystem::path parent = file.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace engine::detail
