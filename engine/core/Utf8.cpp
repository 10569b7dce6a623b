#include "engine/core/Utf8.h"

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The length of the well-formed sequence at the start of `text`, or 0 when there is none.
std::size_t SequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80u) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80u;   // the allowed range of the second byte, which rules out overlong
    unsigned char high = 0xBFu;  // forms, surrogates and code points above U+10FFFF
    if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
        low = lead == 0xE0u ? 0xA0u : 0x80u;
        high = lead == 0xEDu ? 0x9Fu : 0xBFu;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
        low = lead == 0xF0u ? 0x90u : 0x80u;
        high = lead == 0xF4u ? 0x8Fu : 0xBFu;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::size_t Utf8::ReplaceInvalid(std::string_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    std::size_t replaced = 0;
    while (!text.empty()) {
        std::size_t ascii = 0;  // plain ASCII runs are copied whole
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80u) {
            ++ascii;
        }
        out.append(text.substr(0, ascii));
        text.remove_prefix(ascii);
        if (text.empty()) {
            break;
        }
        const std::size_t length = SequenceLength(text);
        if (length == 0) {
            out += Replacement;
            ++replaced;
            text.remove_prefix(1);
            continue;
        }
        out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return replaced;
}
