/*
 * Holds a platform string as a compile-time constant, usable without an instance.
 */
#pragma once
#include <string_view>

namespace Nuvo::Core {

class GameUtil {
public:
    static constexpr std::string_view PlatformForAnalytics = "ANDROID";
};

}  // namespace Nuvo::Core
