#pragma once
#include <filesystem>
#include <string>

class TestWorld;

struct Screenshot {
    std::filesystem::path file;
    int colours = 0;  // distinct colours drawn: a blank screen has one
};

// Draws the screen and writes it to "screenshots/<name>.png" under the tests' build folder.
Screenshot SaveScreenshot(TestWorld& world, const std::string& name);
