/*
 * Has mkdtemp choose the name and create the folder in one step, so two runs can't get the same
 * one.
 */
#include "TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

TempDir::TempDir()
{
    // mkdtemp replaces the X's in place, so on success this string holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "ballet-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("TempDir: cannot create " + pattern);
    }
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
