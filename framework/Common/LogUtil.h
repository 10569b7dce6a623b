#pragma once
#include "framework/Common/LogLevel.h"

#include "engine/core/Format.h"

#include <string>
#include <string_view>

namespace Nuvo::Common {

class LogUtil {
public:
    // "{0}<{1}> {2}: {3}" with the tag, the level's name, the key and the message. In the editor the
    // level picks the log level (Verbose and Info as information); a built game logs every line at
    // error level.
    static void Log(std::string_view tag, LogLevel level, std::string_view key, std::string_view message);

    // The items' texts joined with the separator.
    template<class Items>
        requires(!requires { typename Items::mapped_type; })
    static std::string ToJoinString(const Items& objects, std::string_view separator)
    {
        std::string joined;
        bool first = true;
        for (const auto& item : objects) {
            joined += first ? "" : separator;
            joined += Format("{0}", item);
            first = false;
        }
        return joined;
    }

    // "{key: value}" per entry, in the map's order, joined with the separator.
    template<class Map>
        requires requires { typename Map::mapped_type; }
    static std::string ToJoinString(const Map& map, std::string_view separator)
    {
        std::string joined;
        bool first = true;
        for (const auto& [key, value] : map) {
            joined += first ? "" : separator;
            joined += Format("{{{0}: {1}}}", key, value);
            first = false;
        }
        return joined;
    }
};

}  // namespace Nuvo::Common
