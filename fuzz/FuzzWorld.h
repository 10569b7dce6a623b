#pragma once
#include "FuzzTarget.h"

#include <filesystem>
#include <memory>
#include <string_view>

class Engine;

// A headless engine, made on the first input and kept for the run, whose content folder is a fresh
// temporary one: each input is written there as a resource file and loaded the way the game loads
// content. The resource cache is emptied for every input.
class FuzzWorld {
public:
    static FuzzWorld& Get();
    ~FuzzWorld();

    // Writes the input as resources/<path> (with its extension) and empties the resource cache.
    void WriteResource(std::string_view path, const std::uint8_t* data, std::size_t size);
    void Step();  // one frame: destroyed objects go

private:
    FuzzWorld();

    std::filesystem::path m_root;
    std::unique_ptr<Engine> m_engine;
};
