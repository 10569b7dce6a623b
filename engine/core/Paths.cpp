/*
 * Holds the folder locations in one state that the setters replace and the getters read, deriving
 * the streaming and cache folders from it at each call. The default data folder comes from
 * environment variables. FindContent picks a content folder but stores nothing; its result takes
 * effect only once passed to Configure. IsSafeRelative touches no disk or state and judges a path
 * by its text alone.
 */
#include "engine/core/Paths.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

namespace {

struct PathsState {
    // Runs for every new PathsState, so Reset reads the environment again.
    std::filesystem::path persistentData = Paths::DefaultPersistentData();
    std::filesystem::path content = CONTENT_SOURCE_DIR;
    std::filesystem::path generatedResources = GENERATED_RESOURCES_DIR;
};

PathsState& State()
{
    // Built on the first call, so no path is needed before the environment is read.
    static PathsState state;
    return state;
}

std::filesystem::path EnvironmentPath(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

bool IsDirectory(const std::filesystem::path& dir)
{
    // With an error code, a failed lookup counts as no directory instead of throwing.
    std::error_code error;
    return !dir.empty() && std::filesystem::is_directory(dir, error);
}

bool IsDriveForm(std::string_view segment)
{
    // The cast matters because isalpha is undefined for negative char values.
    return segment.size() >= 2 && std::isalpha(static_cast<unsigned char>(segment[0])) && segment[1] == ':';
}

bool IsSafeSegment(std::string_view segment) { return !segment.empty() && segment != "." && segment != ".."; }

}  // namespace

void Paths::Configure(std::filesystem::path persistentData, std::filesystem::path content)
{
    State().persistentData = std::move(persistentData);
    State().content = std::move(content);
}

void Paths::SetGeneratedResources(std::filesystem::path dir) { State().generatedResources = std::move(dir); }

void Paths::Reset() { State() = PathsState{}; }

const std::filesystem::path& Paths::PersistentData() { return State().persistentData; }
const std::filesystem::path& Paths::Content() { return State().content; }
std::filesystem::path Paths::StreamingAssets() { return State().content / "streaming"; }
std::filesystem::path Paths::TemporaryCache() { return State().persistentData / "cache"; }
const std::filesystem::path& Paths::GeneratedResources() { return State().generatedResources; }

std::filesystem::path Paths::DefaultPersistentData()
{
    // XDG requires an absolute path; a relative one is ignored.
    const std::filesystem::path xdg = EnvironmentPath("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute either and falls through to
    // HOME.
    if (xdg.is_absolute()) {
        return xdg / "ballet";
    }
    const std::filesystem::path home = EnvironmentPath("HOME");
    return (home.empty() ? std::filesystem::path(".") : home) / ".local/share/ballet";
}

std::filesystem::path Paths::FindContent(const std::filesystem::path& explicitDir,
                                         const std::filesystem::path& executableDir)
{
    // Taken as given, while the candidates below must be existing directories.
    if (!explicitDir.empty()) {
        return explicitDir;
    }
    for (const std::filesystem::path& candidate : {EnvironmentPath("BALLET_CONTENT"), executableDir / "content"}) {
        if (IsDirectory(candidate)) {
            return candidate;
        }
    }
    return CONTENT_SOURCE_DIR;
}

bool Paths::IsSafeRelative(std::string_view path)
{
    // The explicit length 2 keeps the NUL in the set; a plain literal would end before it.
    if (path.empty() || path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
        return false;
    }
    if (IsDriveForm(path)) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // For "a/" the second pass starts at the end, yields an empty segment and refuses the
        // path.
        const std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (!IsSafeSegment(segment)) {
            return false;  // also catches a leading "/" (an absolute path) and "a//b"
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}
