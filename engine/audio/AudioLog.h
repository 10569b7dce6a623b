#pragma once
#include "engine/core/NamedEnum.h"
#include "engine/core/RecentRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

NAMED_ENUM(EAudioAction, (Play, 0), (OneShot, 1), (Stop, 2), (Pause, 3), (UnPause, 4), (Mute, 5), (Unmute, 6));

struct AudioLogEntry {
    std::int64_t frame = 0;
    std::string object;  // the source's scene object
    std::string clip;    // the clip's name; "" when the source has none
    EAudioAction action = EAudioAction::Play;
    std::string group;   // the source's mixer group; "" when unrouted
};

// The audio source actions in order, for tests to read back: the newest ones, at least KeptEntries
// of them, so a long session keeps its memory flat.
class AudioLog {
public:
    static constexpr std::size_t KeptEntries = 1000;

    void Record(AudioLogEntry entry) { AppendRecent(m_entries, std::move(entry), KeptEntries); }
    void Clear() { m_entries.clear(); }

    [[nodiscard]] const std::vector<AudioLogEntry>& Entries() const { return m_entries; }
    [[nodiscard]] int Count(EAudioAction action) const;
    [[nodiscard]] int Count(EAudioAction action, std::string_view clip) const;
    [[nodiscard]] std::string Dump() const;  // one line per entry, for failure messages

private:
    std::vector<AudioLogEntry> m_entries;
};
