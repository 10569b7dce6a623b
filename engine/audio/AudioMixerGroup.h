#pragma once
#include <memory>
#include <string>

// One group of an audio mixer ("Master", "Master/BGM"). Sources routed to it are scaled by its
// volume and by the volumes of the groups above it.
class AudioMixerGroup {
public:
    static constexpr float SilentDb = -80.f;  // and below: no sound at all
    static constexpr float MaxDb = 20.f;

    AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent);

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] const std::string& GetPath() const { return m_path; }  // names from the root, "/"-separated
    [[nodiscard]] float GetVolumeDb() const { return m_volumeDb; }
    void SetVolumeDb(float db);                                          // clamped to [SilentDb, MaxDb]
    [[nodiscard]] float GetGain() const;                                 // linear, parents included

    [[nodiscard]] static float DbToGain(float db);                       // 10^(dB/20); 0 at SilentDb

private:
    std::string m_name;
    std::string m_path;
    std::shared_ptr<const AudioMixerGroup> m_parent;
    float m_volumeDb = 0.f;
};
