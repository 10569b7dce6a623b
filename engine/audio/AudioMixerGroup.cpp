/*
 * Fixes a group's path at construction but works out its gain on each call, so a parent's volume
 * change reaches its children without any notification.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

// m_path must be declared before m_parent in the class: members initialise in that order, and
// m_parent moves `parent` away.
AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent)
    : m_name(std::move(name)), m_path(parent ? parent->GetPath() + "/" + m_name : m_name), m_parent(std::move(parent))
{
}

void AudioMixerGroup::SetVolumeDb(float db) { m_volumeDb = std::clamp(db, SilentDb, MaxDb); }

// Gains multiply up to the root: -20 dB under a -20 dB parent gives 0.1 x 0.1 = 0.01, and one
// silent ancestor gives 0.
float AudioMixerGroup::GetGain() const { return DbToGain(m_volumeDb) * (m_parent ? m_parent->GetGain() : 1.f); }

float AudioMixerGroup::DbToGain(float db) { return db <= SilentDb ? 0.f : std::pow(10.f, db / 20.f); }
