#pragma once
#include "engine/audio/AudioMixerGroup.h"
#include "engine/resources/Asset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A tree of mixer groups with named, exposed volume parameters in decibels, read from a
// ".mixer.json" file:
//   {"groups": [{"name": "Master"}, {"name": "BGM", "parent": "Master", "volume": 0}],
//    "exposed": [{"name": "BGM_Volume", "group": "BGM"}]}
class AudioMixer final : public Asset {
public:
    static constexpr std::array<std::string_view, 1> Extensions{".mixer.json"};
    static std::shared_ptr<AudioMixer> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);

    explicit AudioMixer(std::string name) { SetName(std::move(name)); }

    // None, with one log line, when the text is not a mixer; entries that make no sense are skipped
    // with a log line each.
    [[nodiscard]] static std::shared_ptr<AudioMixer> Parse(std::string name, std::string_view jsonText);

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

    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
    std::vector<Exposed> m_exposed;
};
