#include "engine/prefs/FilePrefsStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int BlobCount = 4;
constexpr int WritesPerChild = 100000;  // a bound in case the kill never comes

std::string BlobKey(int index) { return "Blob" + std::to_string(index); }

// A JSON record carrying the counter, from a few hundred bytes up to about 16 KB.
std::string MakeBlob(int counter, int index)
{
    const std::size_t padding = 300 + static_cast<std::size_t>((counter * 977 + index * 4099) % 16000);
    return nlohmann::json{{"counter", counter}, {"pad", std::string(padding, static_cast<char>('a' + index))}}.dump();
}

// Blocks until the writer reports a counter; none once it is gone.
std::optional<int> ReadReport(int fd)
{
    int counter = 0;
    if (::read(fd, &counter, sizeof counter) != static_cast<ssize_t>(sizeof counter)) {
        return std::nullopt;
    }
    return counter;
}

void Report(int fd, int counter)
{
    if (::write(fd, &counter, sizeof counter) != sizeof counter) {
        ::_exit(3);
    }
}

// The child: continue from what it loads, then set every key of one flush to the next counter and
// flush, as fast as it can, reporting each counter once its flush returned.
[[noreturn]] void RunWriter(const std::filesystem::path& dir, int reportFd)
{
    Log::SetConsoleEnabled(false);
    Prefs::SetStore(std::make_unique<FilePrefsStore>(dir));
    int counter = Prefs::GetInt("Counter");
    Report(reportFd, counter);
    for (int write = 0; write < WritesPerChild; ++write) {
        ++counter;
        Prefs::SetInt("Counter", counter);
        for (int index = 0; index < BlobCount; ++index) {
            Prefs::SetString(BlobKey(index), MakeBlob(counter, index));
        }
        Prefs::SetFloat("Half", static_cast<float>(counter) * 0.5f);
        Prefs::FlushIfDirty();
        Report(reportFd, counter);
    }
    ::_exit(0);
}

// Every key of one flush must carry the same counter.
void ExpectConsistent(const FilePrefsStore& store, int counter, int iteration)
{
    if (counter == 0) {
        EXPECT_TRUE(store.Snapshot().empty()) << "iteration " << iteration;
        return;
    }
    EXPECT_EQ(Prefs::GetFloat("Half", -1.f), static_cast<float>(counter) * 0.5f) << "iteration " << iteration;
    for (int index = 0; index < BlobCount; ++index) {
        EXPECT_EQ(Prefs::GetString(BlobKey(index)), MakeBlob(counter, index))
            << "iteration " << iteration << " key " << BlobKey(index);
    }
    EXPECT_EQ(store.Snapshot().size(), static_cast<std::size_t>(BlobCount + 2)) << "iteration " << iteration;
}

}  // namespace

// Kills a writer in the middle of save-heavy work again and again; every restart must find the last
// reported flush or the one in progress, complete and never torn. Real time is used only to place
// the kill: at a different fraction of one flush cycle in each iteration, so kills land while the
// temp file is written, between the renames and after them.
TEST(FilePrefsStoreKill, AKillAtAnyMomentLeavesTheLastOrTheNextCompleteFlush)
{
    constexpr int Iterations = 40;
    const TempDir dir;
    LogCapture log;
    int expected = 0;  // the counter the previous restart loaded
    for (int iteration = 0; iteration < Iterations; ++iteration) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            RunWriter(dir.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);

        const std::optional<int> started = ReadReport(pipeFds[0]);
        ASSERT_TRUE(started) << "iteration " << iteration;
        EXPECT_EQ(*started, expected) << "the writer must start from what the last restart loaded";
        const auto flushStart = std::chrono::steady_clock::now();
        ASSERT_TRUE(ReadReport(pipeFds[0]));
        const auto flushTime = std::chrono::steady_clock::now() - flushStart;
        std::this_thread::sleep_for(flushTime * ((iteration * 17) % Iterations) / Iterations);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "iteration " << iteration;

        int reported = *started + 1;
        while (const std::optional<int> next = ReadReport(pipeFds[0])) {
            reported = *next;
        }
        ::close(pipeFds[0]);

        // At least one flush finished before the kill, so the live file must be there.
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / "prefs.json")) << "iteration " << iteration;
        auto restarted = std::make_unique<FilePrefsStore>(dir.Path());
        const FilePrefsStore& store = *restarted;
        Prefs::SetStore(std::move(restarted));
        const int loaded = Prefs::GetInt("Counter");
        EXPECT_TRUE(loaded == reported || loaded == reported + 1)
            << "iteration " << iteration << ": loaded " << loaded << ", last reported " << reported;
        ExpectConsistent(store, loaded, iteration);
        expected = loaded;
    }
    EXPECT_EQ(log.Count(ELogLevel::Error), 0) << log.Dump();
    EXPECT_EQ(log.CountContaining("prefs.json missing or unreadable"), 0) << log.Dump();
}
