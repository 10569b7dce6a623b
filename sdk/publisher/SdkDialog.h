#pragma once
#include "engine/core/NamedEnum.h"

#include <string>

NAMED_ENUM(ESdkDialog, (RateUs, 0), (PrivacySettings, 1));
// The settings screen's button, or the popup the game opens by itself.
NAMED_ENUM(ERateUsForm, (Button, 0), (Popup, 1));

// A modal dialog of the stand-in (sorting order 30000, a close button; the privacy dialog also
// offers the five consent states to pick from).
struct SdkDialog {
    ESdkDialog kind = ESdkDialog::RateUs;
    ERateUsForm form = ERateUsForm::Button;  // rate-us only

    [[nodiscard]] std::string Title() const { return kind == ESdkDialog::RateUs ? "Rate us" : "Privacy settings"; }
};
