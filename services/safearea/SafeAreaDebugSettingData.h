#pragma once

namespace Vantel {

// The safe area's debug settings: an empty holder, made on first use.
class SafeAreaDebugSettingData {
public:
    static SafeAreaDebugSettingData& Instance();
};

}  // namespace Vantel
