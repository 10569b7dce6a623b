/*
 * Empties the records together with the stop count, and counts one type by scanning all records.
 */
#include "sdk/haptics/HapticsRecorder.h"

#include <algorithm>

void HapticsRecorder::Clear()
{
    m_records.clear();
    m_stopCount = 0;
}

int HapticsRecorder::Count(EHapticType type) const
{
    return static_cast<int>(std::count_if(m_records.begin(), m_records.end(), [type](const HapticRecord& r) { return r.type == type; }));
}
