#pragma once
#include "sdk/publisher/AnalyticsParams.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One call the game made to the publisher SDK.
struct SdkCall {
    std::int64_t frame = 0;
    std::string name;                 // "MissionStarted", "ShowRewardedVideo", ...
    AnalyticsParams params;
    std::optional<int> missionId;     // MissionStarted
    std::optional<int> target;        // CustomEvent
};

// The SDK calls in order: the most recent ones kept in full (at least KeptCalls of them), and a
// count of every call by name since the start, so a long session keeps its memory flat. Analytics
// calls also become one info log line each and one JSON line appended to the analytics file when
// the frame's files are flushed.
class SdkCallLog {
public:
    static constexpr std::size_t KeptCalls = 256;

    explicit SdkCallLog(std::filesystem::path analyticsFile) : m_analyticsFile(std::move(analyticsFile)) {}

    void Record(SdkCall call);
    void RecordAnalytics(SdkCall call, const std::string& utc);
    void Flush();  // appends the pending lines; none written without a file

    // The kept calls, oldest first: all of them until there are twice KeptCalls, then the newest
    // KeptCalls at least.
    [[nodiscard]] const std::vector<SdkCall>& Calls() const { return m_calls; }
    [[nodiscard]] int Count(std::string_view name) const;  // every call of that name, kept or not

private:
    std::filesystem::path m_analyticsFile;  // empty: keep no file
    std::vector<SdkCall> m_calls;
    std::map<std::string, int, std::less<>> m_counts;
    std::string m_pendingLines;
};
