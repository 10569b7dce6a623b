#pragma once
#include <functional>
#include <map>
#include <string>

// The functions a language text can call by name with a "{script=Name}" placeholder. The game
// defines none yet, so every placeholder stays in its text as written.
class LocalizationUtils {
public:
    using TextFunction = std::string (*)();

    [[nodiscard]] static const std::map<std::string, TextFunction, std::less<>>& Functions();
};
