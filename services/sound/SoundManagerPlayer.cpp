#include "services/sound/SoundManagerPlayer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "framework/Event/GlobalEvent.h"

void SoundManagerPlayer::Awake()
{
    for (const auto& member : EnumMembers<SoundType>()) {
        _layers[member.value];
    }
    if (!masterMixer) {
        masterMixer = Resources::Load<AudioMixer>(MIXER_PATH);
    }
    m_onPauseGameMusic = EventHandle(*this, &SoundManagerPlayer::HandlePauseGameMusic, "HandlePauseGameMusic");
    GlobalEvent::AddEvent("PauseGameMusic", m_onPauseGameMusic, false);
}

void SoundManagerPlayer::OnDestroy() { GlobalEvent::RemoveEvent("PauseGameMusic", m_onPauseGameMusic); }

// The music layer is left to the level funnel.
void SoundManagerPlayer::HandlePauseGameMusic(const EventArgs& args)
{
    if (args.empty() || args[0].type() != typeid(bool)) {
        Log::Warning("SoundManagerPlayer->HandlePauseGameMusic: the event carries no bool");
        return;
    }
    const bool pause = EventArg<bool>(args, 0);
    Log::Error(std::string("Pause Game Music : ") + (pause ? "True" : "False"));
    if (pause) {
        MuteSound(SoundType::SFX);
    } else {
        UnMuteSound(SoundType::SFX);
    }
}

std::shared_ptr<SoundManagerClip> SoundManagerPlayer::PlaySound(const std::string& clipName, SoundType layer,
                                                                bool isLooping)
{
    auto slot = FindFreeAudioSource(layer, clipName);
    AudioSource& source = *slot->_audiSource;
    source.SetMute(layer == SoundType::SFX ? IsSfxMute() : IsBgmMute());
    slot->_audioClipPath = clipName;
    slot->LoadSoundClip();
    source.SetLoop(isLooping);
    if (isLooping) {
        source.Play();
    } else if (source.GetClip()) {
        source.PlayOneShot(source.GetClip());
    }
    return slot;
}

// A busy slot that played the same clip lends its source to the new slot.
std::shared_ptr<SoundManagerClip> SoundManagerPlayer::FindFreeAudioSource(SoundType layer, const std::string& clipName)
{
    auto& slots = _layers[layer];
    Handle<AudioSource> sameClipSource;
    for (const auto& slot : slots) {
        if (slot->_audioClipPath == clipName) {
            sameClipSource = slot->_audiSource;
        }
        if (slot->_audiSource && !slot->_audiSource->IsPlaying() && !slot->_isPaused) {
            return slot;
        }
    }
    auto slot = std::make_shared<SoundManagerClip>();
    if (sameClipSource) {
        slot->_audiSource = sameClipSource;
    } else {
        AudioSource& source = GetGameObject().AddComponent<AudioSource>();
        source.SetOutputGroup(GetAudioGroup(layer));
        source.SetPlayOnAwake(false);
        slot->_audiSource = Handle<AudioSource>(&source);
    }
    slot->_audioClipPath.clear();
    slots.push_back(slot);
    return slot;
}

std::shared_ptr<AudioMixerGroup> SoundManagerPlayer::GetAudioGroup(SoundType layer) const
{
    const std::string name = layer == SoundType::SFX ? "SFX" : "BGM";
    if (!masterMixer) {
        Log::Warning("SoundManagerPlayer->GetAudioGroup: no mixer \"" + MIXER_PATH + "\"; " + name + " is unrouted");
        return nullptr;
    }
    const auto groups = masterMixer->FindMatchingGroups(name);
    if (groups.empty()) {
        Log::Warning("SoundManagerPlayer->GetAudioGroup: the mixer has no group " + name);
        return nullptr;
    }
    Log::Info("SetAudioGroup to: " + groups.front()->GetName());
    return groups.front();
}

void SoundManagerPlayer::MuteSound(SoundType layer)
{
    for (const auto& slot : _layers[layer]) {
        slot->MuteClip();
    }
}

void SoundManagerPlayer::UnMuteSound(SoundType layer)
{
    for (const auto& slot : _layers[layer]) {
        slot->UnmuteClip();
    }
}

void SoundManagerPlayer::StopAllSoundsOnLayer(SoundType layer)
{
    for (const auto& slot : _layers[layer]) {
        if (slot->_audiSource) {
            slot->_audiSource->Stop();
        }
    }
}

bool SoundManagerPlayer::ReadSwitch(int& cache, const std::string& key)
{
    if (cache == -1) {
        cache = Prefs::GetInt(key, 0);
    }
    return cache == 1;
}

bool SoundManagerPlayer::IsBgmMute() { return ReadSwitch(isBgmMute, GAME_BGM); }
bool SoundManagerPlayer::IsSfxMute() { return ReadSwitch(isSfxMute, GAME_SFX); }
