/*
 * Declares the named severity levels that a log line can carry.
 */
#pragma once
#include "engine/core/NamedEnum.h"

namespace Nuvo::Common {

NAMED_ENUM(LogLevel, (Verbose, 0), (Info, 1), (Warning, 2), (Error, 3));

}  // namespace Nuvo::Common
