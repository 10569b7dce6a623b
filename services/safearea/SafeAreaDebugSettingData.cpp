/*
 * Builds the shared settings object on the first call to Instance.
 */
#include "services/safearea/SafeAreaDebugSettingData.h"

namespace Vantel {

SafeAreaDebugSettingData& SafeAreaDebugSettingData::Instance()
{
    static SafeAreaDebugSettingData instance;
    return instance;
}

}  // namespace Vantel
