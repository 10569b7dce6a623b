#pragma once
#include "engine/core/NamedEnum.h"

#include <filesystem>

// The privacy consent states the publisher reports; UNKNOWN until a consent flow ran.
NAMED_ENUM(EConsentState, (UA, 0), (NPA, 1), (PA, 2), (NE, 3), (UNKNOWN, 4));

// The consent the player picked in the stand-in's privacy dialog, kept in the stand-in's own file
// (<data>/sdk.json, {"consent": n}), never in the game's preferences.
class ConsentStore {
public:
    explicit ConsentStore(std::filesystem::path file);  // empty: remembered for this run only

    [[nodiscard]] EConsentState Get() const { return m_state; }
    void Set(EConsentState state);                        // for this run only
    void Save(EConsentState state);                       // and in the file

private:
    std::filesystem::path m_file;
    EConsentState m_state = EConsentState::UNKNOWN;
};
