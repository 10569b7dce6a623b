/*
 * Reports the two ways LoadAsset can fail, naming the calling operation and the path; kept out of
 * the template so that the header needs no logging include.
 */
#include "services/config/LocalConfigBase.h"
#include "engine/core/Log.h"

void LocalConfigBase::LogMissing(std::string_view operation, const std::string& path)
{
    Log::Error(std::string(operation) + ": missing or unreadable configuration asset " + path);
}

void LocalConfigBase::LogNotAnObject(std::string_view operation, const std::string& path)
{
    Log::Error(std::string(operation) + ": configuration asset " + path + " is not a JSON object");
}
