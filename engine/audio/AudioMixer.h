#pragma once
#include "engine/audio/AudioMixerGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A tree of mixer groups with named, exposed volume parameters in decibels, read from a
// ".mixer.json" file:
//   {"groups": [{"name": "Master"}, {"name": "BGM", "parent": "Master", "volume": 0}],
//    "exposed": [{"name": "BGM_Volume", "group": "BGM"}]}
class AudioMixer {
public:
    explicit AudioMixer(std::string name) : m_name(std::move(name)) {}

    // None, with one log line, when the text is not a mixer; entries that make no sense are skipped
    // with a log line each.
    [[nodiscard]] static std::shared_ptr<AudioMixer> Parse(std::string name, std::string_view jsonText);

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return m_groups; }

    // Groups whose path holds `subPath` as whole names ("BGM" finds "Master/BGM"; "Master" finds the
    // root and everything under it), in declaration order; the first is the best match.
    [[nodiscard]] std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // The exposed parameter's group volume in dB; false (logged) for an unknown name.
    bool SetFloat(std::string_view name, float db);
    [[nodiscard]] std::optional<float> GetFloat(std::string_view name) const;

    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, const std::shared_ptr<AudioMixerGroup>& parent);
    void Expose(std::string parameter, std::shared_ptr<AudioMixerGroup> group);

private:
    struct Exposed {
        std::string name;
        std::shared_ptr<AudioMixerGroup> group;
    };
    [[nodiscard]] const Exposed* FindExposed(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<AudioMixerGroup> FindGroupByName(std::string_view name) const;

    std::string m_name;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
    std::vector<Exposed> m_exposed;
};
