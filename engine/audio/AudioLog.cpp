/*
 * Answers questions about the recorded actions by scanning the whole entry list on each call, so
 * the results cover what was recorded since the last Clear.
 */
#include "engine/audio/AudioLog.h"

#include <algorithm>

int AudioLog::Count(EAudioAction action) const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [action](const AudioLogEntry& e) { return e.action == action; }));
}

// The clip must match the stored text exactly: AudioSource records the resources path of a loaded
// clip, and "" finds actions made without a clip.
int AudioLog::Count(EAudioAction action, std::string_view clip) const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [&](const AudioLogEntry& e) { return e.action == action && e.clip == clip; }));
}

std::string AudioLog::Dump() const
{
    std::string text;
    for (const AudioLogEntry& e : m_entries) {
        text += "[" + std::to_string(e.frame) + "] " + e.object + " " + ToString(e.action) + " \"" + e.clip + "\" " + e.group + "\n";
    }
    return text;
}
