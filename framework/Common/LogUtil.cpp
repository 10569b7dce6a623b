/*
 * Formats a log line and passes it to the engine log, choosing the engine level by whether the
 * program runs in the editor.
 */
#include "framework/Common/LogUtil.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace Nuvo::Common {

namespace {
ELogLevel EditorLevel(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning: return ELogLevel::Warning;
    case LogLevel::Error: return ELogLevel::Error;
    // Both share the default below, which also catches a value outside the enum.
    case LogLevel::Verbose:
    case LogLevel::Info: break;
    }
    return ELogLevel::Info;
}
}  // namespace

void LogUtil::Log(std::string_view tag, LogLevel level, std::string_view key, std::string_view message)
{
    const std::string line = Format("{0}<{1}> {2}: {3}", tag, level, key, message);
    ::Log::Write(Application::IsEditor() ? EditorLevel(level) : ELogLevel::Error, line);
}

}  // namespace Nuvo::Common
