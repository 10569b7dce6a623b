/*
 * Checks folder creation, deletion and listing against a real temporary folder. Results come back
 * as booleans or lists, and refused deletions are also logged as errors. Repeating a create or
 * delete that is already done counts as success.
 */
#include "engine/core/Directory.h"

#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(Directory, CreateExistsAndDelete)
{
    const TempDir dir;
    const std::filesystem::path nested = dir / "Album" / "2024";
    // Two levels are missing here, so Create has to make the parent folder as well.
    EXPECT_TRUE(Directory::Create(nested));
    EXPECT_TRUE(Directory::Create(nested));  // already there
    EXPECT_TRUE(Directory::Exists(nested));
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // deletes run.
    std::ofstream(nested / "1.png") << "x";

    LogCapture log;
    EXPECT_FALSE(Directory::Delete(dir / "Album"));  // not empty and not recursive
    EXPECT_TRUE(Directory::Exists(nested));
    EXPECT_FALSE(Directory::Delete(nested / "1.png", true));  // a file, not a folder
    EXPECT_TRUE(log.Contains(ELogLevel::Error, "Directory->Delete: cannot delete")) << log.Dump();
    EXPECT_TRUE(log.Contains(ELogLevel::Error, "Directory->Delete: not a folder")) << log.Dump();

    EXPECT_TRUE(Directory::Delete(dir / "Album", true));
    EXPECT_FALSE(Directory::Exists(dir / "Album"));
    EXPECT_TRUE(Directory::Delete(dir / "Album"));  // nothing left to delete

    std::ofstream(dir / "plain") << "x";
    // A plain file already holds the name, so no folder can be made there, and Exists does not
    // take the file for one.
    EXPECT_FALSE(Directory::Create(dir / "plain"));
    EXPECT_FALSE(Directory::Exists(dir / "plain"));
}

TEST(Directory, FilesFiltersBySuffixAndSortsByName)
{
    const TempDir dir;
    // "png" has no dot and "e.PNG" differs in case, so neither may match ".png".
    for (const char* name : {"b.png", "a.png", "c.mat.json", "d.json", "png", "e.PNG"}) {
        std::ofstream(dir / name) << "x";
    }
    // A folder whose name fits the suffix must not be listed among the files.
    std::filesystem::create_directory(dir / "sub.png");

    struct Case { std::string suffix; std::vector<std::string> names; };
    // The suffix is compared with the end of the whole name, so ".json" also finds "c.mat.json".
    // An empty suffix matches every file.
    const std::vector<Case> cases = {
        {".png", {"a.png", "b.png"}},
        {".mat.json", {"c.mat.json"}},
        {".json", {"c.mat.json", "d.json"}},
        {"", {"a.png", "b.png", "c.mat.json", "d.json", "e.PNG", "png"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const std::filesystem::path& file : Directory::Files(dir.Path(), c.suffix)) {
            EXPECT_EQ(file.parent_path(), dir.Path());
            names.push_back(file.filename().string());
        }
        EXPECT_EQ(names, c.names) << c.suffix;
    }

    LogCapture log;
    // A missing folder gives an empty list and no log line, unlike a refused delete.
    EXPECT_TRUE(Directory::Files(dir / "missing", ".png").empty());
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}
