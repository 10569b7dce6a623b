/*
 * Keeps one headless engine over a temporary folder of its own and feeds it inputs as files. Get
 * builds the world on first use; a target then writes its input, loads it through the engine and
 * calls Step to finish the frame. The engine and the folder outlast each input, so a target has to
 * destroy what it creates.
 */
#include "FuzzWorld.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <string>

FuzzWorld& FuzzWorld::Get()
{
    static FuzzWorld world;
    return world;
}

FuzzWorld::FuzzWorld()
{
    // mkdtemp writes the final name over the X's in place, so it needs a writable string, and
    // m_root is taken only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "ballet-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        FuzzFailure("cannot make a temporary folder");
    }
    m_root = pattern;
    std::filesystem::create_directories(m_root / "content" / "resources");
    Log::SetConsoleEnabled(false);  // bad input is logged on every run; only faults matter here
    EngineConfig config;
    config.headless = true;
    config.rendering = false;
    config.contentDir = m_root / "content";
    config.memoryPrefs = true;
    m_engine = std::make_unique<Engine>(std::move(config));
}

FuzzWorld::~FuzzWorld()
{
    // The engine goes first, while the content folder it was configured with still exists.
    m_engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void FuzzWorld::WriteResource(std::string_view path, const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path file = m_root / "content" / "resources" / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before a target loads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A target writes each input to the same path, so a cached copy would hide the new bytes.
    Resources::Reset();
}

void FuzzWorld::Step() { m_engine->Step(); }
