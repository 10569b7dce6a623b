/*
 * Runs FilePrefsStore against real temporary folders and checks which values load and what is left
 * in prefs.json, its backup, its temp file and the copies kept aside. The store loads in its
 * constructor, so a test first plants files, then constructs a store, compares Snapshot() with a
 * literal map, and often sets a value and flushes. A second store on the same folder then shows
 * what really reached the disk, apart from what the first one holds in memory. A LogCapture has to
 * exist before the store whose loading messages it should catch. Cases that depend on file
 * permissions run in a forked child and report back through its exit code.
 */
#include "engine/prefs/FilePrefsStore.h"

#include "engine/core/File.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsJson.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// 2024-06-01T12:00:00Z, the headless engine's default wall clock.
std::chrono::system_clock::time_point FixedUtc()
{
    // Given to a store as its clock, this makes the names of kept files predictable: the suffix
    // becomes 20240601T120000 on every run.
    return std::chrono::system_clock::from_time_t(1717243200);
}

// Values picked to be hard to round-trip: 0.1f has no exact binary form, and the strings hold
// JSON, quotes, a newline and a non-ASCII letter. The smallest int is written as a subtraction
// because 2147483648 does not fit an int, so its negation would have a wider type.
const PrefsMap SampleValues = {
    {"LEVEL", 4},
    {"Volume", 0.75f},
    {"Fraction", 0.1f},
    {"UNLOCKED_ITEMS", std::string(R"({"m_unlockIds":[101,201],"m_cacheUnlockIDs":[]})")},
    {"Name", std::string("Zoë \"quoted\"\n")},
    {"Negative", -2147483647 - 1},
};

// All three sections are present even when empty, because a file that lacks one is refused as a
// whole. ValidFile(7) gives {"format":1,"ints":{"LEVEL":7},"floats":{},"strings":{}}.
std::string ValidFile(int level)
{
    return R"({"format":1,"ints":{"LEVEL":)" + std::to_string(level) + R"(},"floats":{},"strings":{}})";
}

// Returns void because ASSERT_TRUE can only be used in a void function. A failed write is reported
// and ends this helper, but the calling test goes on.
void WritePlain(const std::filesystem::path& path, const std::string& text)
{
    ASSERT_TRUE(File::WriteAllText(path, text));
}

std::vector<std::string> CorruptFiles(const TempDir& dir)
{
    // The match is on ".corrupt-" anywhere in the name, so kept copies of both prefs.json and
    // prefs.json.bak are found.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            names.push_back(entry.path().filename().string());
        }
    }
    // directory_iterator gives entries in no defined order, so sorting is what allows comparison
    // with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// Puts `depth` nested arrays under ints.Deep. The root object and "ints" add two levels, so
// Nested(62) is 64 levels deep. Deep is not an int and gets skipped, while LEVEL 28 shows that the
// rest was read.
std::string Nested(int depth)
{
    return R"({"format":1,"ints":{"LEVEL":28,"Deep":)" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + R"(},"floats":{},"strings":{}})";
}

// Runs `body` in a child process without the super-user's right to ignore file permissions, and
// returns its exit code: the permission cases cannot be shown to a process that may read anything.
// -1 when no such process can be made.
int RunUnprivileged(const std::function<int()>& body)
{
    // The child works on a copy of the test's memory. Nothing the body changes there reaches the
    // parent except the files it touches and its exit code, so a failed EXPECT inside a body would
    // go unnoticed.
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    // The child leaves through _exit and never returns into the test, so the destructors and exit
    // handlers it inherited do not run a second time.
    if (child == 0) {
        Log::SetConsoleEnabled(false);
        // The group is changed before the user, since a process that has given up the super-user
        // id may no longer change its group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(100);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 100 is reserved for a child that could not drop its rights, so a body must not
    // return it.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 100) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace

TEST(FilePrefsStore, SavedValuesLoadBackInTheDocumentedForm)
{
    const TempDir dir;
    {
        // The inner scope destroys the first store before the folder is read again, so the
        // comparison rests on the file alone.
        FilePrefsStore store(dir.Path());
        store.Load(SampleValues);
        ASSERT_TRUE(store.Flush());
    }
    FilePrefsStore reloaded(dir.Path());
    // The map compares the kind of each value as well as its content, so a float that came back as
    // an int would fail here.
    EXPECT_EQ(reloaded.Snapshot(), SampleValues);
    EXPECT_FALSE(reloaded.IsDirty());

    // ordered_json keeps the keys in file order. The plain json type sorts them and could not show
    // that "format" comes first.
    const auto json = nlohmann::ordered_json::parse(*File::ReadAllText(dir / "prefs.json"));
    std::vector<std::string> sections;
    for (const auto& item : json.items()) {
        sections.push_back(item.key());
    }
    EXPECT_EQ(sections, (std::vector<std::string>{"format", "ints", "floats", "strings"}));
    EXPECT_EQ(json["format"], 1);
    EXPECT_EQ(json["ints"]["LEVEL"], 4);
    // 0.75 is exact in binary, so comparing it with a double needs no tolerance.
    EXPECT_EQ(json["floats"]["Volume"], 0.75);
    EXPECT_EQ(json["strings"]["Name"], "Zoë \"quoted\"\n");
    EXPECT_FALSE(File::Exists(dir / "prefs.json.tmp"));
}

TEST(FilePrefsStore, SaveWritesAtOnceAndUnflushedChangesAreLostOnAKill)
{
    const TempDir dir;
    // Prefs forwards to the store installed here. The test opens further stores on the same folder
    // to see what has been written so far.
    Prefs::SetStore(std::make_unique<FilePrefsStore>(dir.Path()));
    Prefs::SetInt("LEVEL", 2);
    Prefs::Save();
    EXPECT_EQ(FilePrefsStore(dir.Path()).Snapshot(), (PrefsMap{{"LEVEL", 2}}));

    Prefs::SetInt("LEVEL", 3);
    Prefs::SetStore(std::make_unique<FilePrefsStore>(dir.Path()));  // the old store goes unsaved, like a kill
    // LEVEL 3 was only in the memory of the replaced store, so the new one reads the 2 written by
    // Save().
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 2);

    Prefs::SetInt("LEVEL", 5);
    // Writes the pending 5 without a call to Save().
    Prefs::FlushIfDirty();
    EXPECT_EQ(FilePrefsStore(dir.Path()).Snapshot(), (PrefsMap{{"LEVEL", 5}}));
}

TEST(FilePrefsStore, EachFlushKeepsThePreviousFileAsBackup)
{
    const TempDir dir;
    FilePrefsStore store(dir.Path());
    store.Set("LEVEL", 1);
    ASSERT_TRUE(store.Flush());
    // The first flush has no earlier file to keep, so no backup appears.
    EXPECT_FALSE(File::Exists(dir / "prefs.json.bak"));
    store.Set("LEVEL", 2);
    ASSERT_TRUE(store.Flush());
    store.Set("LEVEL", 3);
    ASSERT_TRUE(store.Flush());

    std::string error;
    // Decoded directly, because a store on this folder would load prefs.json with LEVEL 3. After
    // writing 1, 2 and 3 the backup must hold 2, one flush behind.
    const auto backup = engine::detail::PrefsJson::Decode(*File::ReadAllText(dir / "prefs.json.bak"), error);
    ASSERT_TRUE(backup) << error;
    EXPECT_EQ(backup->values, (PrefsMap{{"LEVEL", 2}}));
}

// The files a kill can leave behind at each point of a flush, and what the next start loads.
TEST(FilePrefsStore, LoadsTheNewestCompleteFileAfterAKillAnywhereInAFlush)
{
    // An empty optional among the three texts means that the file does not exist, and an empty
    // level means that no value may be found.
    struct Case {
        const char* moment;
        std::optional<std::string> current, backup, temp;
        std::optional<int> level;
        bool warnsAboutBackup;
    };
    // The temp file is never a source for loading, even when complete: with 8 in the temp file and
    // 7 in prefs.json or the backup, 7 loads. Only a missing prefs.json makes the store turn to
    // the backup and warn about it.
    const std::vector<Case> cases = {
        {"fresh install", std::nullopt, std::nullopt, std::nullopt, std::nullopt, false},
        {"while writing the temp file", ValidFile(7), ValidFile(6), R"({"format":1,"ints":{"LEV)", 7, false},
        {"after syncing the temp file", ValidFile(7), ValidFile(6), ValidFile(8), 7, false},
        {"between the two renames", std::nullopt, ValidFile(7), ValidFile(8), 7, true},
        {"after the second rename", ValidFile(8), ValidFile(7), std::nullopt, 8, false},
    };
    for (const Case& c : cases) {
        const TempDir dir;
        const std::pair<const std::optional<std::string>*, const char*> files[] = {
            {&c.current, "prefs.json"}, {&c.backup, "prefs.json.bak"}, {&c.temp, "prefs.json.tmp"}};
        for (const auto& [text, name] : files) {
            if (*text) {
                WritePlain(dir / name, **text);
            }
        }
        LogCapture log;
        FilePrefsStore store(dir.Path());
        const PrefsValue* level = store.Find("LEVEL");
        EXPECT_EQ(level ? std::optional<int>(std::get<int>(*level)) : std::nullopt, c.level) << c.moment;
        EXPECT_EQ(log.Contains(ELogLevel::Warning, "loaded"), c.warnsAboutBackup) << c.moment << '\n' << log.Dump();
        // Leftovers of an interrupted flush are an expected state, so none of these cases may log
        // an error.
        EXPECT_EQ(log.Count(ELogLevel::Error), 0) << c.moment << '\n' << log.Dump();

        // The next flush has to work from each of these states, replacing a stale temp file and
        // leaving none behind.
        store.Set("LEVEL", 9);
        ASSERT_TRUE(store.Flush()) << c.moment;
        EXPECT_EQ(FilePrefsStore(dir.Path()).Snapshot(), (PrefsMap{{"LEVEL", 9}})) << c.moment;
        EXPECT_FALSE(File::Exists(dir / "prefs.json.tmp")) << c.moment;
    }
}

TEST(FilePrefsStore, ACorruptFileIsKeptAsideAndTheBackupLoads)
{
    // Each text fails as a whole and not at a single entry: empty, cut off, a root that is no
    // object, an object without content, another format number, a section of the wrong kind and a
    // missing section.
    const std::vector<std::string> broken = {
        "", "{\"format\":1,\"ints\":{\"LEVEL\":3", "null", "[]", "{}",
        R"({"format":2,"ints":{},"floats":{},"strings":{}})",
        R"({"format":1,"ints":[],"floats":{},"strings":{}})",
        R"({"format":1,"ints":{},"floats":{}})",
    };
    for (const std::string& text : broken) {
        const TempDir dir;
        WritePlain(dir / "prefs.json", text);
        WritePlain(dir / "prefs.json.bak", ValidFile(6));
        LogCapture log;
        FilePrefsStore store(dir.Path(), &FixedUtc);
        EXPECT_EQ(store.Snapshot(), (PrefsMap{{"LEVEL", 6}})) << text;
        // One error for the refused file. Falling back to the backup adds only a warning.
        EXPECT_EQ(log.Count(ELogLevel::Error), 1) << text << '\n' << log.Dump();
        EXPECT_TRUE(log.Contains(ELogLevel::Warning, "loaded")) << text;

        const std::filesystem::path aside = dir / "prefs.json.corrupt-20240601T120000";
        // The text is compared unchanged, so the kept copy still holds exactly what was refused.
        EXPECT_EQ(File::ReadAllText(aside), text) << text;
        store.Set("LEVEL", 7);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(File::ReadAllText(aside), text) << "a flush must not touch the kept file";
        EXPECT_EQ(FilePrefsStore(dir.Path()).Snapshot(), (PrefsMap{{"LEVEL", 7}})) << text;
    }
}

TEST(FilePrefsStore, KeptFilesAreNeverOverwritten)
{
    const TempDir dir;
    WritePlain(dir / "prefs.json", "first garbage");
    WritePlain(dir / "prefs.json.bak", "backup garbage");
    LogCapture log;
    EXPECT_TRUE(FilePrefsStore(dir.Path(), &FixedUtc).Snapshot().empty());
    // Both files are garbage, so each gives its own error and the store starts empty.
    EXPECT_EQ(log.Count(ELogLevel::Error), 2) << log.Dump();

    // The backup was moved aside on the first start and is not written again, so the next two
    // starts find only a bad prefs.json. The fixed clock gives all three the same stamp, which
    // forces the -1 and -2 suffixes.
    WritePlain(dir / "prefs.json", "second garbage");
    EXPECT_TRUE(FilePrefsStore(dir.Path(), &FixedUtc).Snapshot().empty());
    WritePlain(dir / "prefs.json", "third garbage");
    EXPECT_TRUE(FilePrefsStore(dir.Path(), &FixedUtc).Snapshot().empty());

    EXPECT_EQ(CorruptFiles(dir), (std::vector<std::string>{
                                     "prefs.json.bak.corrupt-20240601T120000",
                                     "prefs.json.corrupt-20240601T120000",
                                     "prefs.json.corrupt-20240601T120000-1",
                                     "prefs.json.corrupt-20240601T120000-2",
                                 }));
    EXPECT_EQ(File::ReadAllText(dir / "prefs.json.corrupt-20240601T120000"), "first garbage");
    EXPECT_EQ(File::ReadAllText(dir / "prefs.json.corrupt-20240601T120000-2"), "third garbage");
}

TEST(FilePrefsStore, BadEntriesAreSkippedAndTheRestLoads)
{
    const TempDir dir;
    // Eight entries are bad: Huge, Low, Half and Text in ints, Big and Flag in floats, LEVEL and
    // Number in strings. Volume is written as the integer 1 and still loads as a float.
    WritePlain(dir / "prefs.json", R"({"format":1,
        "ints":{"LEVEL":4,"Huge":3000000000,"Low":-3000000000,"Half":1.5,"Text":"7"},
        "floats":{"Volume":1,"Big":1e300,"Flag":true},
        "strings":{"Name":"Ann","LEVEL":"dup","Number":5}})");
    LogCapture log;
    FilePrefsStore store(dir.Path());
    EXPECT_EQ(store.Snapshot(), (PrefsMap{{"LEVEL", 4}, {"Volume", 1.f}, {"Name", std::string("Ann")}}));
    EXPECT_EQ(log.CountContaining("FilePrefsStore->Load: skipped"), 8) << log.Dump();
    // A key may live in one section only. ints comes first here, so its LEVEL 4 stays and the
    // string "dup" is dropped.
    EXPECT_TRUE(log.Contains("skipped strings.LEVEL: key already in another section")) << log.Dump();
    EXPECT_EQ(log.Count(ELogLevel::Error), 0) << log.Dump();
    ASSERT_EQ(CorruptFiles(dir).size(), 1u) << "the file as it was is kept before anything is dropped";
    // prefs.json is still in place beside the kept file, so a file with some bad entries is
    // copied, whereas a corrupt one is moved.
    EXPECT_EQ(File::ReadAllText(dir / CorruptFiles(dir).front()), File::ReadAllText(dir / "prefs.json"));
}

TEST(FilePrefsStore, AFailingDiskIsReportedOnceAndTheStoreStaysDirty)
{
    const TempDir dir;
    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directory(data);
    FilePrefsStore store(data);
    // The folder goes away only after the store has loaded from it, so the failure shows up in
    // Flush() and not in the constructor.
    std::filesystem::remove(data);

    LogCapture log;
    store.Set("LEVEL", 2);
    // Three tries count as three failed flushes but log a single error, so a loop that retries
    // every frame does not flood the log.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(store.IsDirty());
    }
    EXPECT_EQ(store.FlushCount(), 0);
    EXPECT_EQ(store.FailedFlushCount(), 3);
    EXPECT_EQ(store.SaveProblem(), "No such file or directory");
    EXPECT_EQ(log.Count(ELogLevel::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(ELogLevel::Error, "FilePrefsStore->Flush: cannot create")) << log.Dump();

    std::filesystem::create_directory(data);
    // The value set before the failures is still pending and gets written without another Set().
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(store.SaveProblem(), "");
    EXPECT_TRUE(log.Contains(ELogLevel::Info, "FilePrefsStore->Flush: saving works again")) << log.Dump();
    EXPECT_EQ(FilePrefsStore(data).Snapshot(), (PrefsMap{{"LEVEL", 2}}));
}

// Deep nesting, a huge file and one broken byte: the first two are refused and kept aside like any
// corrupt save, the last loads with the byte replaced and a copy of the original kept.
TEST(FilePrefsStore, FilesBeyondTheDecoderLimitsAreKeptAsideAndTheBackupLoads)
{
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> write;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"100,000 nested arrays", [](const auto& path) { WritePlain(path, Nested(100000)); }, "nested deeper than 64"},
        {"objects nested 100,000 deep in an unknown part",
         [](const auto& path) {
             // "extra" is not one of the known sections, so this shows that the depth limit also
             // covers parts whose values are not used.
             std::string text = R"({"format":1,"ints":{},"floats":{},"strings":{},"extra":)";
             for (int i = 0; i < 100000; ++i) {
                 text += R"({"a":)";
             }
             WritePlain(path, text + "1" + std::string(100000, '}') + "}");
         },
         "nested deeper than 64"},
        {"a file beyond the size limit",
         [](const auto& path) {
             WritePlain(path, ValidFile(9));
             // Growing the file appends zero bytes, so it still begins with a complete document
             // holding LEVEL 9. Loading 6 from the backup shows that the size, one byte over the
             // limit, decided.
             std::filesystem::resize_file(path, engine::detail::PrefsJson::MaxBytes + 1);
         },
         "larger than"},
    };
    for (const Case& c : cases) {
        const TempDir dir;
        c.write(dir / "prefs.json");
        WritePlain(dir / "prefs.json.bak", ValidFile(6));
        LogCapture log;
        FilePrefsStore store(dir.Path(), &FixedUtc);
        EXPECT_EQ(store.Snapshot(), (PrefsMap{{"LEVEL", 6}})) << c.name;
        EXPECT_TRUE(log.Contains(ELogLevel::Error, c.error)) << c.name << '\n' << log.Dump();
        EXPECT_EQ(CorruptFiles(dir), std::vector<std::string>{"prefs.json.corrupt-20240601T120000"}) << c.name;
        // The refused file was moved and not copied, so the name is free until the next flush.
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json")) << c.name;
        store.Set("LEVEL", 7);
        EXPECT_TRUE(store.Flush()) << c.name;
    }
    const TempDir dir;
    // Two levels come from the root object and "ints", so 62 arrays reach exactly 64, the deepest
    // nesting that still loads.
    WritePlain(dir / "prefs.json", Nested(64 - 2));
    EXPECT_EQ(FilePrefsStore(dir.Path()).Snapshot(), (PrefsMap{{"LEVEL", 28}})) << "the deepest value allowed";
}

TEST(FilePrefsStore, AValueOfTheWrongTypeNeverLosesTheFileItCameFrom)
{
    // 2147483648 is one more than the largest int. The other texts are a string, a fraction, an
    // array and null, and each must drop LEVEL alone.
    const std::vector<std::string> wrongLevels = {R"("28")", "3.5", "2147483648", "[28]", "null"};
    for (const std::string& level : wrongLevels) {
        const TempDir dir;
        const std::string text = R"({"format":1,"ints":{"LEVEL":)" + level + R"(,"GAME_CURRENCY_MONEY":340},)" +
                                 R"("floats":{},"strings":{}})";
        WritePlain(dir / "prefs.json", text);
        LogCapture log;
        FilePrefsStore store(dir.Path(), &FixedUtc);
        EXPECT_EQ(store.Snapshot(), (PrefsMap{{"GAME_CURRENCY_MONEY", 340}})) << level;
        EXPECT_TRUE(log.Contains(ELogLevel::Warning, "skipped ints.LEVEL: wrong type or out of range")) << level;

        // This flush writes a prefs.json without LEVEL, so the copy made while loading must still
        // hold the original text.
        store.Set("GAME_CURRENCY_MONEY", 350);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(File::ReadAllText(dir / "prefs.json.corrupt-20240601T120000"), text) << level;
    }
}

TEST(FilePrefsStore, InvalidUtf8IsReadAsReplacementCharactersAndTheRestSurvives)
{
    const TempDir dir;
    const std::string text = "{\"format\":1,\"ints\":{\"LEVEL\":28},\"floats\":{},"
                             "\"strings\":{\"Name\":\"Zo\xEB\",\"Bad\\u00e9\":\"\xC0\xAF\xED\xA0\x80ok\"}}";
    WritePlain(dir / "prefs.json", text);
    LogCapture log;
    FilePrefsStore store(dir.Path(), &FixedUtc);
    EXPECT_EQ(store.Snapshot(), (PrefsMap{{"LEVEL", 28},
                                          {"Name", std::string("Zo\xEF\xBF\xBD")},
                                          {"Bad\xC3\xA9", std::string("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                                                                      "\xEF\xBF\xBDok")}}));
    EXPECT_TRUE(log.Contains(ELogLevel::Warning, "read 6 bytes of invalid UTF-8")) << log.Dump();
    EXPECT_EQ(File::ReadAllText(dir / "prefs.json.corrupt-20240601T120000"), text);
}

TEST(FilePrefsStore, ManyKeysLoadInOnePass)
{
    const TempDir dir;
    PrefsMap values;
    // With 200,000 keys, searching all earlier keys for each new one would take about 20 billion
    // comparisons. No time is checked, so such a loop would show up only as a very long run.
    for (int level = 1; level <= 200000; ++level) {
        values.emplace("Pose_Level_" + std::to_string(level), level % 4);
    }
    {
        FilePrefsStore store(dir.Path());
        store.Load(values);
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(FilePrefsStore(dir.Path()).Snapshot(), values);
}

// The backup is a second name for the previous file, made before the new file replaces it: the
// live file never goes missing, not even for a moment.
TEST(FilePrefsStore, TheBackupIsTheFileBeforeTheLastFlush)
{
    const TempDir dir;
    FilePrefsStore store(dir.Path());
    store.Set("LEVEL", 1);
    ASSERT_TRUE(store.Flush());
    struct stat before {};
    ASSERT_EQ(::stat((dir / "prefs.json").c_str(), &before), 0);
    store.Set("LEVEL", 2);
    ASSERT_TRUE(store.Flush());
    struct stat backup {};
    ASSERT_EQ(::stat((dir / "prefs.json.bak").c_str(), &backup), 0);
    // Equal inode numbers mean that both names refer to the same file. A copy would have an inode
    // of its own.
    EXPECT_EQ(backup.st_ino, before.st_ino) << "linked, not copied, where the file system allows";
    EXPECT_EQ(FilePrefsStore(dir.Path()).Snapshot(), (PrefsMap{{"LEVEL", 2}}));
    EXPECT_FALSE(File::Exists(dir / "prefs.json.bak.tmp"));
}

// A save that exists but cannot be read is moved aside and never replaced; only when it cannot
// be moved either does the session run without saving, and it says why.
TEST(FilePrefsStore, AnUnreadableSaveIsMovedAsideNeverRotatedAway)
{
    {
        const TempDir dir;
        // A directory under the file's name cannot be read as a file, whatever rights the process
        // has, so this case needs no child process.
        std::filesystem::create_directory(dir / "prefs.json");  // read fails with "Is a directory"
        WritePlain(dir / "prefs.json" / "inside", "kept");
        WritePlain(dir / "prefs.json.bak", ValidFile(28));
        LogCapture log;
        FilePrefsStore store(dir.Path(), &FixedUtc);
        EXPECT_EQ(store.Snapshot(), (PrefsMap{{"LEVEL", 28}}));
        EXPECT_TRUE(log.Contains(ELogLevel::Error, "is not a file, kept aside")) << log.Dump();
        store.Set("LEVEL", 29);
        ASSERT_TRUE(store.Flush());
        // The file inside shows that the directory was moved with its contents.
        EXPECT_EQ(File::ReadAllText(dir / "prefs.json.corrupt-20240601T120000" / "inside"), "kept");
        EXPECT_EQ(FilePrefsStore(dir.Path()).Snapshot(), (PrefsMap{{"LEVEL", 29}}));
    }
    const TempDir dir;
    ::chmod(dir.Path().c_str(), 0777);
    // The folder is open to everyone while the file is about to lose all its permissions: the
    // child cannot read the save but may still rename it.
    WritePlain(dir / "prefs.json", ValidFile(28));
    ::chmod((dir / "prefs.json").c_str(), 0);
    const int movedAside = RunUnprivileged([&] {
        FilePrefsStore store(dir.Path(), &FixedUtc);
        store.Set("LEVEL", 1);
        return store.Flush() && std::filesystem::exists(dir / "prefs.json.corrupt-20240601T120000") ? 0 : 1;
    });
    if (movedAside < 0) {
        GTEST_SKIP() << "no unprivileged process for the permission cases";
    }
    EXPECT_EQ(movedAside, 0) << "a save without read permission is moved aside";
    ::chmod((dir / "prefs.json.corrupt-20240601T120000").c_str(), 0644);
    EXPECT_EQ(File::ReadAllText(dir / "prefs.json.corrupt-20240601T120000"), ValidFile(28));

    // The child's flush left a prefs.json that may belong to another user. Removing and rewriting
    // it makes this process the owner, so the chmod calls below work.
    std::filesystem::remove(dir / "prefs.json");
    WritePlain(dir / "prefs.json", ValidFile(28));
    ::chmod((dir / "prefs.json").c_str(), 0);
    ::chmod(dir.Path().c_str(), 0555);
    // Without write permission on the folder a rename fails too, so the store can neither read the
    // save nor move it aside.
    const int disabled = RunUnprivileged([&] {
        FilePrefsStore store(dir.Path(), &FixedUtc);
        store.Set("LEVEL", 1);
        const bool refused = !store.Flush() && store.IsSavingDisabled() &&
                             store.SaveProblem() == "prefs.json cannot be read or moved aside";
        return refused ? 0 : 1;
    });
    ::chmod(dir.Path().c_str(), 0755);
    ::chmod((dir / "prefs.json").c_str(), 0644);
    EXPECT_EQ(disabled, 0) << "neither readable nor movable: the session runs without saving";
    // Readable again only because the modes were restored after the child ended.
    EXPECT_EQ(File::ReadAllText(dir / "prefs.json"), ValidFile(28)) << "and the save is untouched";
}

TEST(FilePrefsStore, AReadOnlyFolderFailsEverySaveWithTheSystemsReason)
{
    const TempDir dir;
    ::chmod(dir.Path().c_str(), 0555);
    const int result = RunUnprivileged([&] {
        // The folder has no prefs.json, so loading meets no problem and saving stays enabled. The
        // failure comes from the flush itself and carries the system's text.
        FilePrefsStore store(dir.Path());
        store.Set("LEVEL", 2);
        return !store.Flush() && store.SaveProblem() == "Permission denied" && store.FailedFlushCount() == 1 ? 0 : 1;
    });
    ::chmod(dir.Path().c_str(), 0755);
    // GTEST_SKIP returns from the test, so the folder's mode is restored before this point.
    if (result < 0) {
        GTEST_SKIP() << "no unprivileged process for the permission cases";
    }
    EXPECT_EQ(result, 0);
}
