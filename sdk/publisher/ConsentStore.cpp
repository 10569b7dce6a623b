/*
 * Holds one consent value in memory and, when given a path, loads it at construction and writes it
 * back on Save.
 */
#include "sdk/publisher/ConsentStore.h"

#include "engine/core/BoundedJson.h"
#include "engine/core/File.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

ConsentStore::ConsentStore(std::filesystem::path file) : m_file(std::move(file))
{
    if (m_file.empty() || !File::Exists(m_file)) {
        return;
    }
    const auto text = File::ReadAllText(m_file);
    std::string error;
    // A file that cannot be parsed becomes a null value here, so it takes the same warning path as
    // a number out of range.
    const auto json = BoundedJson::Parse<nlohmann::json>(text.value_or(""), error).value_or(nlohmann::json());
    const auto consent = json.is_object() ? json.find("consent") : json.end();
    if (!json.is_object() || consent == json.end() || !consent->is_number_integer() || consent->get<int>() < 0 || consent->get<int>() > 4) {
        Log::Warning("ConsentStore->Load: " + m_file.string() + " holds no consent 0 to 4; using UNKNOWN");
        return;
    }
    m_state = static_cast<EConsentState>(consent->get<int>());
}

void ConsentStore::Set(EConsentState state) { m_state = state; }

void ConsentStore::Save(EConsentState state)
{
    // Assigned ahead of the path check, so a store without a file still remembers the choice.
    m_state = state;
    if (m_file.empty()) {
        return;
    }
    const nlohmann::json json{{"consent", static_cast<int>(state)}};
    File::WriteAllText(m_file, json.dump() + "\n");
}
