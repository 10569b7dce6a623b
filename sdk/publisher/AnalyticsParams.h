#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <variant>
#include <vector>

// One analytics parameter: a name and a whole number or a text.
struct AnalyticsParam {
    std::string key;
    std::variant<int, std::string> value;

    bool operator==(const AnalyticsParam&) const = default;
};

// Parameters in the order the caller gave them; the publisher receives them in that order.
using AnalyticsParams = std::vector<AnalyticsParam>;

[[nodiscard]] nlohmann::ordered_json AnalyticsParamsToJson(const AnalyticsParams& params);
