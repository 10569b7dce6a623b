#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// The entry point each fuzz target defines, the one libFuzzer calls.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A failed property of a target: a fault like a crash, reported the same way.
[[noreturn]] void FuzzFailure(std::string_view what);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}
