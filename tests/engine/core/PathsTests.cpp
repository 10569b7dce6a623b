/*
 * Checks which relative paths are accepted and how the data, content and generated folders are
 * chosen from configuration, environment variables and defaults. The roots and the environment are
 * shared by the whole process, so tests put them back: Paths::Reset for the roots, ScopedEnv for
 * the variables.
 */
#include "engine/core/Paths.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, because the pointer from getenv may no longer be valid once
            // the variable is changed.
            m_old = old;
        }
        Apply(value);
    }
    // A variable that was unset before is unset again, not left as an empty string.
    ~ScopedEnv() { Apply(m_old ? m_old->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const char* value) const
    {
        // Null means unset, which differs from setting an empty value.
        if (value) {
            ::setenv(m_name, value, 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace

TEST(Paths, SafeRelativeRefusesEverythingThatCouldLeaveItsRoot)
{
    struct Case { std::string path; bool safe; };
    // Dots are refused only as a whole segment, so "c..d" passes and "a/.." does not. "a//b" and
    // "a/" fail for their empty segment. The last case gives its length of 3, or the string would
    // end at the zero byte.
    const std::vector<Case> cases = {
        {"GLD/GoogleConfigs/Items", true}, {"Audio/pop (1)", true}, {"1712345678", true}, {"a.b/c..d", true},
        {"", false}, {"/etc/passwd", false}, {"../secret", false}, {"a/../../b", false}, {"a/..", false},
        {"a/./b", false}, {".", false}, {"a//b", false}, {"a/", false}, {"a\\b", false}, {"..\\x", false},
        {"C:/Windows", false}, {"c:x", false}, {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Paths::IsSafeRelative(c.path), c.safe) << '"' << c.path << '"';
    }
}

TEST(Paths, FoldersDeriveFromTheConfiguredRoots)
{
    // Expects the built-in folders, so no earlier test in the process may leave other roots
    // configured.
    EXPECT_EQ(Paths::Content(), std::filesystem::path(CONTENT_SOURCE_DIR));
    EXPECT_EQ(Paths::GeneratedResources(), std::filesystem::path(GENERATED_RESOURCES_DIR));

    // Only two roots are given; the streaming and cache folders follow from them.
    Paths::Configure("/tmp/data", "/opt/content");
    EXPECT_EQ(Paths::PersistentData(), std::filesystem::path("/tmp/data"));
    EXPECT_EQ(Paths::Content(), std::filesystem::path("/opt/content"));
    EXPECT_EQ(Paths::StreamingAssets(), std::filesystem::path("/opt/content/streaming"));
    EXPECT_EQ(Paths::TemporaryCache(), std::filesystem::path("/tmp/data/cache"));

    Paths::SetGeneratedResources("/build/generated/resources");
    EXPECT_EQ(Paths::GeneratedResources(), std::filesystem::path("/build/generated/resources"));

    Paths::Reset();  // as when the engine ends: the folders of a process that configured none
    EXPECT_EQ(Paths::Content(), std::filesystem::path(CONTENT_SOURCE_DIR));
    EXPECT_EQ(Paths::PersistentData(), Paths::DefaultPersistentData());
    EXPECT_EQ(Paths::GeneratedResources(), std::filesystem::path(GENERATED_RESOURCES_DIR));
}

TEST(Paths, DefaultDataFolderFollowsXdgThenHome)
{
    struct Case { const char* xdg; const char* home; std::filesystem::path expected; };
    const std::vector<Case> cases = {
        {"/xdg", "/home/u", "/xdg/ballet"},
        {nullptr, "/home/u", "/home/u/.local/share/ballet"},
        {"relative/xdg", "/home/u", "/home/u/.local/share/ballet"},  // XDG paths must be absolute
    };
    for (const Case& c : cases) {
        // Both variables are restored at the end of each round, so no case sees the values of
        // another.
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Paths::DefaultPersistentData(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

// The order is the given folder, then BALLET_CONTENT, then "content" beside the executable, then
// the source folder.
TEST(Paths, ContentIsFoundInOrder)
{
    const TempDir env;
    const TempDir exe;
    std::filesystem::create_directory(exe / "content");
    {
        // Cleared first, or a value set on the machine running the test would win over the
        // executable's folder.
        const ScopedEnv unset("BALLET_CONTENT", nullptr);
        EXPECT_EQ(Paths::FindContent("/given", exe.Path()), std::filesystem::path("/given"));
        EXPECT_EQ(Paths::FindContent({}, exe.Path()), exe / "content");
        // This folder has no "content" inside, so the search falls through to the source folder.
        EXPECT_EQ(Paths::FindContent({}, env.Path()), std::filesystem::path(CONTENT_SOURCE_DIR));
    }
    const ScopedEnv set("BALLET_CONTENT", env.Path().c_str());
    // The executable's folder still has its "content", so this result shows that the variable
    // comes first.
    EXPECT_EQ(Paths::FindContent({}, exe.Path()), env.Path());
}
