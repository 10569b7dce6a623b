#pragma once
#include <filesystem>
#include <string>

class GameObject;
class Texture2D;
class TestWorld;

struct Screenshot {
    std::filesystem::path file;
    int colours = 0;  // distinct colours drawn: a blank screen has one
};

// Draws the screen and writes it to "screenshots/<name>.png" under the tests' build folder.
Screenshot SaveScreenshot(TestWorld& world, const std::string& name);

// The share of the pixels in [x0, x1) x [y0, y1) (clipped to the pictures) whose colours differ by
// more than a faint glow between two pictures of the same size: what an element adds where it is.
float ChangedShare(const Texture2D& a, const Texture2D& b, int x0, int y0, int x1, int y1);

// The share of `element`'s rectangle on screen that changes when the element is hidden: what it
// draws where it stands. It is left as it was. For overlay canvases, whose world corners
// are screen pixels.
float ShareDrawnBy(TestWorld& world, GameObject& element);
