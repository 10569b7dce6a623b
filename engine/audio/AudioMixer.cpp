/*
 * Builds a mixer from JSON text, then serves lookups by group path and by exposed parameter name.
 * Parse adds the groups in file order and only then the exposed parameters, because each step
 * looks up groups that already exist. An exposed parameter stores no value: SetFloat and GetFloat
 * work directly on the volume of the shared group, so sources routed to that group see the change
 * when they next ask for its gain. Name lookups take the first match, so the earliest of several
 * duplicates wins.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// A hit counts only when '/' or an end of the path bounds it on both sides. For "BGM" in
// "Master/BGM", at is 7 and end is 10, the path's size, so it matches; in "Master/BGM2" path[10]
// is '2', so it does not. The search goes on after a partial hit because a whole name may follow,
// as in "BGM2/BGM".
bool ContainsWholeNames(std::string_view path, std::string_view subPath)
{
    for (std::size_t at = path.find(subPath); at != std::string_view::npos; at = path.find(subPath, at + 1)) {
        const std::size_t end = at + subPath.size();
        const bool startsAtName = at == 0 || path[at - 1] == '/';
        const bool endsAtName = end == path.size() || path[end] == '/';
        if (startsAtName && endsAtName) {
            return true;
        }
    }
    return false;
}

// A missing key and a value of another type both give "", so callers test for one case only.
std::string TextField(const nlohmann::ordered_json& entry, const char* key)
{
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::Parse(std::string name, std::string_view jsonText)
{
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next test catches.
    const auto json = nlohmann::ordered_json::parse(jsonText, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("groups") || !json["groups"].is_array()) {
        Log::Warning("AudioMixer->Parse: " + name + " is not a mixer (an object with a \"groups\" list)");
        return nullptr;
    }
    auto mixer = std::make_shared<AudioMixer>(std::move(name));
    for (const auto& entry : json["groups"]) {
        const std::string groupName = entry.is_object() ? TextField(entry, "name") : std::string();
        const std::string parentName = entry.is_object() ? TextField(entry, "parent") : std::string();
        // Only groups added so far can be found, so a child listed before its parent is skipped.
        // An empty parent name makes a root group.
        const auto parent = mixer->FindGroupByName(parentName);
        // A '/' in a name would be taken for the separator in group paths and break whole-name
        // matching.
        if (groupName.empty() || groupName.find('/') != std::string::npos || (!parentName.empty() && !parent)) {
            Log::Warning("AudioMixer->Parse: " + mixer->GetName() + ": skipped group " + entry.dump());
            continue;
        }
        const auto group = mixer->AddGroup(groupName, parent);
        // Without a numeric volume the group stays at 0 dB, which is a gain of 1.
        if (const auto volume = entry.find("volume"); volume != entry.end() && volume->is_number()) {
            group->SetVolumeDb(volume->get<float>());
        }
    }
    if (const auto exposed = json.find("exposed"); exposed != json.end() && exposed->is_array()) {
        for (const auto& entry : *exposed) {
            const std::string parameter = entry.is_object() ? TextField(entry, "name") : std::string();
            const auto group = entry.is_object() ? mixer->FindGroupByName(TextField(entry, "group")) : nullptr;
            if (parameter.empty() || !group) {
                Log::Warning("AudioMixer->Parse: " + mixer->GetName() + ": skipped exposed parameter " + entry.dump());
                continue;
            }
            mixer->Expose(parameter, group);
        }
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes)
{
    // The bytes are viewed as text without a copy; Parse has finished with the view before `bytes`
    // is destroyed.
    return Parse(file.string(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, const std::shared_ptr<AudioMixerGroup>& parent)
{
    m_groups.push_back(std::make_shared<AudioMixerGroup>(std::move(name), parent));
    return m_groups.back();
}

// The group must not be null, since SetFloat and GetFloat dereference it unchecked. Reusing a name
// adds an entry that FindExposed never reaches.
void AudioMixer::Expose(std::string parameter, std::shared_ptr<AudioMixerGroup> group)
{
    m_exposed.push_back({std::move(parameter), std::move(group)});
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const
{
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : m_groups) {
        // An empty subPath selects every group and needs its own test: in "Master" no zero-length
        // hit has a name boundary on both sides, so the helper would return false.
        if (subPath.empty() || ContainsWholeNames(group->GetPath(), subPath)) {
            found.push_back(group);
        }
    }
    return found;
}

bool AudioMixer::SetFloat(std::string_view name, float db)
{
    const Exposed* exposed = FindExposed(name);
    if (exposed == nullptr) {
        Log::Warning("AudioMixer->SetFloat: " + GetName() + " exposes no parameter " + std::string(name));
        return false;
    }
    // The group clamps the value, so after setting -100 GetFloat returns -80.
    exposed->group->SetVolumeDb(db);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const
{
    const Exposed* exposed = FindExposed(name);
    if (exposed == nullptr) {
        return std::nullopt;
    }
    return exposed->group->GetVolumeDb();
}

// The pointer refers into m_exposed and may dangle after the next Expose, so use it at once and
// don't keep it.
const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view name) const
{
    const auto it = std::find_if(m_exposed.begin(), m_exposed.end(), [name](const Exposed& e) { return e.name == name; });
    return it == m_exposed.end() ? nullptr : &*it;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroupByName(std::string_view name) const
{
    const auto it = std::find_if(m_groups.begin(), m_groups.end(), [name](const auto& g) { return g->GetName() == name; });
    return it == m_groups.end() ? nullptr : *it;
}
