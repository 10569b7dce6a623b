#pragma once
#include "engine/core/NamedEnum.h"

// The languages a device can report, by the English names the application gives them. A member's
// name is also the name of its language table and the stored language choice.
NAMED_ENUM(ESystemLanguage, (English, 0), (French, 1), (German, 2), (Spanish, 3), (Italian, 4), (Portuguese, 5),
           (Russian, 6), (Japanese, 7), (Korean, 8), (ChineseSimplified, 9), (Dutch, 10), (Polish, 11), (Turkish, 12),
           (Arabic, 13), (Thai, 14), (Vietnamese, 15), (Indonesian, 16));
