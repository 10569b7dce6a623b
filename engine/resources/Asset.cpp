/*
 * Splits a loaded asset's path into name and path.
 */
#include "engine/resources/Asset.h"

void Asset::SetOrigin(std::string path)
{
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name. This must run before
    // the move empties `path`.
    m_name = path.substr(path.rfind('/') + 1);
    m_path = std::move(path);
}
