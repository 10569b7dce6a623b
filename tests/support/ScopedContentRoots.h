#pragma once
#include <filesystem>

// Points the engine's folders at a test's own data and content for its lifetime, with an empty
// resource cache, then leaves the folders of a fresh process and an empty cache behind, so no
// later test in the same process sees this one's folders or loads.
class ScopedContentRoots {
public:
    ScopedContentRoots(const std::filesystem::path& data, const std::filesystem::path& content);
    ~ScopedContentRoots();
    ScopedContentRoots(const ScopedContentRoots&) = delete;
    ScopedContentRoots& operator=(const ScopedContentRoots&) = delete;
};
