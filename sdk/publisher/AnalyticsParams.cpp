/*
 * Turns a parameter list into a JSON object in list order; a repeated key keeps its first place
 * and takes the last value.
 */
#include "sdk/publisher/AnalyticsParams.h"

nlohmann::ordered_json AnalyticsParamsToJson(const AnalyticsParams& params)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const AnalyticsParam& param : params) {
        std::visit([&](const auto& value) { json[param.key] = value; }, param.value);
    }
    return json;
}
