/*
 * Holds an empty function-local table, built on first call and shared afterwards.
 */
#include "services/localization/LocalizationUtils.h"

const std::map<std::string, LocalizationUtils::TextFunction, std::less<>>& LocalizationUtils::Functions()
{
    static const std::map<std::string, TextFunction, std::less<>> functions;
    return functions;
}
