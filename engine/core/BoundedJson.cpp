/*
 * Judges raw text on size and bracket depth alone, before a parser spends memory on it.
 */
#include "engine/core/BoundedJson.h"

bool BoundedJson::IsWithinLimits(std::string_view text, std::string& error)
{
    if (text.size() > MaxBytes) {
        error = "larger than " + std::to_string(MaxBytes) + " bytes";
        return false;
    }
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        // Brackets inside a string are plain text, so "[[" in quotes adds no depth, and an escaped
        // quote does not end the string.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With MaxDepth at 256, the 256th open bracket passes and the 257th is refused.
            if (++depth > MaxDepth) {
                error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;  // unbalanced text is the parser's to refuse
        }
    }
    return true;
}
