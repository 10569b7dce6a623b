/*
 * Keeps recent SDK calls and totals by name in memory. An analytics call is also logged and turned
 * into a JSON line that waits in m_pendingLines until Flush appends the whole batch, so recording
 * never opens the analytics file.
 */
#include "sdk/publisher/SdkCallLog.h"

#include "engine/core/Log.h"
#include "engine/core/RecentRecord.h"

#include <fstream>

void SdkCallLog::Record(SdkCall call)
{
    // Counted before the move below, which may leave the name empty.
    ++m_counts[call.name];
    AppendRecent(m_calls, std::move(call), KeptCalls);
}

void SdkCallLog::RecordAnalytics(SdkCall call, const std::string& utc)
{
    nlohmann::ordered_json line{{"utc", utc}, {"frame", call.frame}, {"event", call.name}};
    if (call.missionId) {
        line["missionId"] = *call.missionId;
    }
    if (call.target) {
        line["target"] = *call.target;
    }
    line["params"] = AnalyticsParamsToJson(call.params);
    Log::Info("PublisherSdk->" + call.name + ": " + line["params"].dump());
    if (!m_analyticsFile.empty()) {
        m_pendingLines += line.dump() + "\n";
    }
    // Comes last, since the move gives up the call that the lines above read.
    Record(std::move(call));
}

void SdkCallLog::Flush()
{
    if (m_pendingLines.empty()) {
        return;
    }
    std::ofstream file(m_analyticsFile, std::ios::binary | std::ios::app);
    file << m_pendingLines;
    file.flush();
    if (!file) {
        Log::Error("PublisherSdk->Flush: cannot append to " + m_analyticsFile.string());
    }
    m_pendingLines.clear();  // analytics are a courtesy record: never retried, never grown without bound
}

int SdkCallLog::Count(std::string_view name) const
{
    const auto it = m_counts.find(name);
    return it == m_counts.end() ? 0 : it->second;
}
