/*
 * Plays clips through pooled slots, one list for each layer. PlaySound takes a slot from
 * FindFreeAudioSource, applies the layer's mute switch, loads the clip, then starts it as a loop
 * or a one-shot. The stop, mute and query methods walk the same lists through LayerSlots and match
 * slots by path. The stored switches and the sources' mute state are separate: writing a switch
 * leaves existing sources alone, and MuteSound leaves the switch alone.
 */
#include "services/sound/SoundManagerPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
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
    // Kept as a member so that OnDestroy removes the same handle that was added here.
    m_onPauseGameMusic = EventHandle(*this, &SoundManagerPlayer::HandlePauseGameMusic, "HandlePauseGameMusic");
    GlobalEvent::AddEvent("PauseGameMusic", m_onPauseGameMusic, false);
}

void SoundManagerPlayer::OnDestroy() { GlobalEvent::RemoveEvent("PauseGameMusic", m_onPauseGameMusic); }

// The music layer is left to the level funnel. Effects the player switched off stay silent when
// the video ends.
void SoundManagerPlayer::HandlePauseGameMusic(const EventArgs& args)
{
    // The type is checked before EventArg reads it, so a malformed event is logged and changes
    // nothing.
    if (args.empty() || args[0].type() != typeid(bool)) {
        Log::Warning("SoundManagerPlayer->HandlePauseGameMusic: the event carries no bool");
        return;
    }
    const bool pause = EventArg<bool>(args, 0);
    Log::Error(std::string("Pause Game Music : ") + (pause ? "True" : "False"));
    if (pause) {
        // Mutes the sources but not the stored switch, which is why the other branch can still ask
        // what the player chose.
        MuteSound(SoundType::SFX);
    } else if (!IsSfxMute()) {
        UnMuteSound(SoundType::SFX);
    }
}

void SoundManagerPlayer::PlayEffect(const std::string& clipName)
{
    if (SoundManagerPlayer* sound = Instance()) {
        sound->PlaySound(clipName, SoundType::SFX, false);
    }
}

std::shared_ptr<SoundManagerClip> SoundManagerPlayer::PlaySound(const std::string& clipName, SoundType layer,
                                                                bool isLooping)
{
    auto slot = FindFreeAudioSource(layer, clipName);
    // The slot has a source in either case: a reused one was tested for it, and a new one was just
    // given one.
    AudioSource& source = *slot->_audiSource;
    // Set on each play, because a reused source keeps the mute state of its last use.
    source.SetMute(layer == SoundType::SFX ? IsSfxMute() : IsBgmMute());
    // The path must be set before LoadSoundClip, which loads whatever the slot names; later
    // searches by path find the slot through it too.
    slot->_audioClipPath = clipName;
    slot->LoadSoundClip();
    if (isLooping) {
        source.SetLoop(true);
        source.Play();
        return slot;
    }
    // A one-shot may share the source of a loop of the same clip; the loop keeps looping.
    if (!source.IsPlaying()) {
        source.SetLoop(false);
    }
    // Without a loaded clip the one-shot is skipped, yet the caller still gets the slot.
    if (source.GetClip()) {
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
        // Noted before the free test, so busy and paused slots count as well. A free slot met
        // later still wins: with slot 0 busy on the wanted clip and slot 1 idle, slot 1 is
        // returned and nothing is shared.
        if (slot->_audioClipPath == clipName) {
            sameClipSource = slot->_audiSource;
        }
        if (slot->_audiSource && !slot->_audiSource->IsPlaying() && !slot->_isPaused) {
            return slot;
        }
    }
    auto slot = std::make_shared<SoundManagerClip>();
    // Sharing is limited to the same path because PlaySound then sets the source's clip; another
    // clip would replace the one the busy slot is using.
    if (sameClipSource) {
        slot->_audiSource = sameClipSource;
    } else {
        AudioSource& source = GetGameObject().AddComponent<AudioSource>();
        // The group is chosen when the source is made, and slots stay in their layer's list, so
        // reuse needs no new routing.
        source.SetOutputGroup(GetAudioGroup(layer));
        source.SetPlayOnAwake(false);
        slot->_audiSource = Handle<AudioSource>(&source);
    }
    slot->_audioClipPath.clear();
    slots.push_back(slot);
    return slot;
}

const SoundManagerPlayer::Slots& SoundManagerPlayer::LayerSlots(SoundType layer) const
{
    // A static list, so the returned reference outlives the call; the const lookup cannot insert a
    // missing layer as operator[] would.
    static const Slots none;
    const auto it = _layers.find(layer);
    return it == _layers.end() ? none : it->second;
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
    // When several groups match the name, the first is used.
    return groups.front();
}

void SoundManagerPlayer::SetLayerVolume(SoundType layer, float volume)
{
    if (!masterMixer) {
        Log::Warning("SoundManagerPlayer->SetLayerVolume: no mixer \"" + MIXER_PATH + "\"");
        return;
    }
    masterMixer->SetFloat(Format("{0}_Volume", ToString(layer)), volume);
}

void SoundManagerPlayer::MuteSound(SoundType layer)
{
    for (const auto& slot : LayerSlots(layer)) {
        slot->MuteClip();
    }
}

void SoundManagerPlayer::UnMuteSound(SoundType layer)
{
    for (const auto& slot : LayerSlots(layer)) {
        slot->UnmuteClip();
    }
}

void SoundManagerPlayer::StopAllSoundsOnLayer(SoundType layer)
{
    for (const auto& slot : LayerSlots(layer)) {
        if (slot->_audiSource) {
            slot->_audiSource->Stop();
        }
    }
}

void SoundManagerPlayer::StopSFX(const std::string& clipName)
{
    for (const auto& slot : LayerSlots(SoundType::SFX)) {
        // IsPlaying has already checked the source, so the call below needs no test of its own.
        if (slot->_audioClipPath == clipName && slot->IsPlaying()) {
            slot->_audiSource->Stop();
        }
    }
}

void SoundManagerPlayer::StopLoopSFX()
{
    for (const auto& slot : LayerSlots(SoundType::SFX)) {
        // Slots that share a source stop together, including a one-shot laid over the loop.
        if (slot->_audiSource && slot->_audiSource->IsLooping()) {
            slot->_audiSource->Stop();
        }
    }
}

bool SoundManagerPlayer::IsPlaying(const std::string& clipName, SoundType layer) const
{
    for (const auto& slot : LayerSlots(layer)) {
        if (slot->_audioClipPath == clipName && slot->IsPlaying()) {
            return true;
        }
    }
    return false;
}

float SoundManagerPlayer::GetClipLength(const std::string& clipName, SoundType layer) const
{
    float length = 0.f;
    for (const auto& slot : LayerSlots(layer)) {
        if (slot->_audioClipPath == clipName) {
            // No early exit, so the last matching slot decides, even if its source has no clip and
            // gives 0.
            length = slot->GetAudioLength();
        }
    }
    return length;
}

bool SoundManagerPlayer::ReadSwitch(int& cache, const std::string& key)
{
    // An absent key is cached as 0, so storage is not asked again; the result is true for 1 alone.
    if (cache == -1) {
        cache = Prefs::GetInt(key, 0);
    }
    return cache == 1;
}

void SoundManagerPlayer::WriteSwitch(int& cache, const std::string& key, bool mute)
{
    // Updates the cache along with the store, so the next PlaySound sees the new value without
    // another read. Sources that already exist change only through MuteSound and UnMuteSound.
    cache = mute ? 1 : 0;
    Prefs::SetInt(key, cache);
}

bool SoundManagerPlayer::IsBgmMute() { return ReadSwitch(isBgmMute, GAME_BGM); }
void SoundManagerPlayer::SetIsBgmMute(bool mute) { WriteSwitch(isBgmMute, GAME_BGM, mute); }
bool SoundManagerPlayer::IsSfxMute() { return ReadSwitch(isSfxMute, GAME_SFX); }
void SoundManagerPlayer::SetIsSfxMute(bool mute) { WriteSwitch(isSfxMute, GAME_SFX, mute); }
