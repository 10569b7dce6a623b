#pragma once
#include "framework/Event/EventHandle.h"
#include "services/Singleton/MonoSingleton.h"
#include "services/sound/SoundManagerClip.h"
#include "services/sound/SoundType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioMixer;
class AudioMixerGroup;

// Plays music and sound effects by resource path on two layers, each a growing pool of audio
// slots routed to its own mixer group. Each layer can be muted by a stored switch; the effects are
// also muted while a rewarded video plays.
class SoundManagerPlayer : public MonoSingleton<SoundManagerPlayer> {
public:
    static inline const std::string GAME_BGM = "GAME_BGM";  // 1: music muted; 0 or absent: on
    static inline const std::string GAME_SFX = "GAME_SFX";  // 1: effects muted; 0 or absent: on
    static inline const std::string MIXER_PATH = "AudioMixer";

    void Awake() override;
    void OnDestroy() override;

    // Plays the clip at the path on a free slot of the layer (or a new one), muted while the
    // layer's switch is on, and returns the slot. A looping clip replaces what the slot's source
    // played; any other plays once on top of it.
    std::shared_ptr<SoundManagerClip> PlaySound(const std::string& clipName, SoundType layer, bool isLooping);
    // Plays the clip once on the effects layer when the sound player exists; silent otherwise.
    static void PlayEffect(const std::string& clipName);

    // The switches: read from storage once, then cached; setting one stores it.
    [[nodiscard]] bool IsBgmMute();
    void SetIsBgmMute(bool mute);
    [[nodiscard]] bool IsSfxMute();
    void SetIsSfxMute(bool mute);

    void MuteSound(SoundType layer);
    void UnMuteSound(SoundType layer);
    void StopAllSoundsOnLayer(SoundType layer);
    // Stops every effects slot that plays the clip at this path.
    void StopSFX(const std::string& clipName);
    // Stops every effects slot whose source loops.
    void StopLoopSFX();
    [[nodiscard]] bool IsPlaying(const std::string& clipName, SoundType layer) const;
    // Of the last slot of the layer that played the clip; 0 when none did.
    [[nodiscard]] float GetClipLength(const std::string& clipName, SoundType layer) const;
    // The mixer's exposed "<layer>_Volume", in decibels.
    void SetLayerVolume(SoundType layer, float volume);

    [[nodiscard]] std::shared_ptr<AudioMixerGroup> GetAudioGroup(SoundType layer) const;

private:
    using Slots = std::vector<std::shared_ptr<SoundManagerClip>>;

    void HandlePauseGameMusic(const EventArgs& args);
    std::shared_ptr<SoundManagerClip> FindFreeAudioSource(SoundType layer, const std::string& clipName);
    [[nodiscard]] const Slots& LayerSlots(SoundType layer) const;
    static bool ReadSwitch(int& cache, const std::string& key);
    static void WriteSwitch(int& cache, const std::string& key, bool mute);

    std::map<SoundType, Slots> _layers;
    std::shared_ptr<AudioMixer> masterMixer;
    int isBgmMute = -1;  // -1: not read yet
    int isSfxMute = -1;
    EventHandle m_onPauseGameMusic;
};
