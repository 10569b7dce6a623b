/*
 * Prints the failed property with an explicit length, since a string_view need not end in a null
 * character, then aborts.
 */
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

void FuzzFailure(std::string_view what)
{
    std::fprintf(stderr, "fuzz target failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}
