/*
 * Records voices in a list instead of sounding them: Start appends one, Stop erases it, and the
 * setters edit it through Find.
 */
#include "engine/audio/VirtualAudioBackend.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>

AudioVoiceId VirtualAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain)
{
    // Ids count up from 1, so 0 stays free to mean no voice, which is how SourcePlayback reads it.
    const AudioVoiceId id = m_nextId++;
    m_voices.push_back({id, clip ? clip->GetPathOrName() : std::string(), loop, false, gain});
    return id;
}

void VirtualAudioBackend::Stop(AudioVoiceId voice)
{
    std::erase_if(m_voices, [voice](const VirtualVoice& v) { return v.id == voice; });
}

void VirtualAudioBackend::SetPaused(AudioVoiceId voice, bool paused)
{
    if (VirtualVoice* v = Find(voice)) {
        v->paused = paused;
    }
}

void VirtualAudioBackend::SetGain(AudioVoiceId voice, float gain)
{
    if (VirtualVoice* v = Find(voice)) {
        v->gain = gain;
    }
}

const VirtualVoice* VirtualAudioBackend::FindVoice(AudioVoiceId voice) const
{
    const auto it = std::find_if(m_voices.begin(), m_voices.end(), [voice](const VirtualVoice& v) { return v.id == voice; });
    // The pointer leads into m_voices, so a later Start or Stop can invalidate it.
    return it == m_voices.end() ? nullptr : &*it;
}

VirtualVoice* VirtualAudioBackend::Find(AudioVoiceId voice) { return const_cast<VirtualVoice*>(FindVoice(voice)); }
