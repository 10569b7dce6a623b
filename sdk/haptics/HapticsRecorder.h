#pragma once
#include "engine/core/NamedEnum.h"

#include <cstdint>
#include <vector>

NAMED_ENUM(EHapticType, (Light, 0), (Medium, 1), (Heavy, 2), (Rigid, 3), (Success, 4));

struct HapticRecord {
    std::int64_t frame = 0;
    EHapticType type = EHapticType::Light;
};

// Every haptic that was felt, and how often everything was stopped, for tests to read back.
class HapticsRecorder {
public:
    void Record(HapticRecord record) { m_records.push_back(record); }
    void RecordStop() { ++m_stopCount; }
    void Clear();

    [[nodiscard]] const std::vector<HapticRecord>& Records() const { return m_records; }
    [[nodiscard]] int Count(EHapticType type) const;
    [[nodiscard]] int StopCount() const { return m_stopCount; }

private:
    std::vector<HapticRecord> m_records;
    int m_stopCount = 0;
};
