#pragma once
#include "sdk/publisher/AnalyticsParams.h"

#include <cstdint>
#include <filesystem>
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

// Every SDK call in order. Analytics calls also become one info log line each and one JSON line
// appended to the analytics file when the frame's files are flushed.
class SdkCallLog {
public:
    explicit SdkCallLog(std::filesystem::path analyticsFile) : m_analyticsFile(std::move(analyticsFile)) {}

    void Record(SdkCall call);
    void RecordAnalytics(SdkCall call, const std::string& utc);
    void Flush();  // appends the pending lines; none written without a file

    [[nodiscard]] const std::vector<SdkCall>& Calls() const { return m_calls; }
    [[nodiscard]] int Count(std::string_view name) const;

private:
    std::filesystem::path m_analyticsFile;  // empty: keep no file
    std::vector<SdkCall> m_calls;
    std::string m_pendingLines;
};
