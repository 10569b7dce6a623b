// The save decoder on any text: it refuses or decodes without fault, and what it decodes writes
// back to a text that decodes to the same values.
#include "FuzzTarget.h"
#include "engine/prefs/PrefsJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using engine::detail::PrefsJson;
    std::string error;
    const auto decoded = PrefsJson::Decode(AsText(data, size), error);
    if (!decoded) {
        return 0;
    }
    const auto again = PrefsJson::Decode(PrefsJson::Encode(decoded->values), error);
    if (!again || again->values != decoded->values || again->IsRepaired()) {
        FuzzFailure("saved values do not read back the same");
    }
    return 0;
}
