#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

// One stored preference: a key holds exactly one of these types at a time.
using PrefsValue = std::variant<int, float, std::string>;

// Every key of a store, ordered so the saved file is the same for the same values.
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;
