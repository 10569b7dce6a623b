/*
 * Empties the resource cache before each change of folders, so nothing loaded from the old folders
 * outlives them.
 */
#include "ScopedContentRoots.h"

#include "engine/core/Paths.h"
#include "engine/resources/Resources.h"

ScopedContentRoots::ScopedContentRoots(const std::filesystem::path& data, const std::filesystem::path& content)
{
    Resources::Reset();
    Paths::Configure(data, content);
}

ScopedContentRoots::~ScopedContentRoots()
{
    Resources::Reset();
    Paths::Reset();
}
