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
    static inline const std::string GAME_BGM = "GAME_BGM";
    static inline const std::string GAME_SFX = "GAME_SFX";
    static inline const std::string MIXER_PATH = "AudioMixer";

    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<SoundManagerClip> PlaySound(const std::string& clipName, SoundType layer, bool isLooping);

    [[nodiscard]] bool IsBgmMute();
    [[nodiscard]] bool IsSfxMute();

    void MuteSound(SoundType layer);
    void UnMuteSound(SoundType layer);
    void StopAllSoundsOnLayer(SoundType layer);

    [[nodiscard]] std::shared_ptr<AudioMixerGroup> GetAudioGroup(SoundType layer) const;

private:
    void HandlePauseGameMusic(const EventArgs& args);
    std::shared_ptr<SoundManagerClip> FindFreeAudioSource(SoundType layer, const std::string& clipName);
    static bool ReadSwitch(int& cache, const std::string& key);

    std::map<SoundType, std::vector<std::shared_ptr<SoundManagerClip>>> _layers;
    std::shared_ptr<AudioMixer> masterMixer;
    int isBgmMute = -1;
    int isSfxMute = -1;
    EventHandle m_onPauseGameMusic;
};
