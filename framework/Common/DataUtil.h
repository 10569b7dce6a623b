#pragma once
#include <string>
#include <string_view>

namespace Nuvo::Common {

class DataUtil {
public:
    // A key masked for logs: the first keepHeadLetters and the last keepTailLetters characters stay
    // readable; each character between them that matches letterPattern becomes one "*". A key no
    // longer than head plus tail comes back unchanged. A pattern that is not a valid expression
    // masks every middle character, so a bad pattern never puts a key in the log.
    static std::string EncryptKey(std::string_view key, std::string_view letterPattern = "[0-9a-fA-F]?",
                                  int keepHeadLetters = 4, int keepTailLetters = 4);
};

}  // namespace Nuvo::Common
