#pragma once

// The player's answer to wearing the new pointe shoes at the end of the shoe level.
enum class EMakeShoeWearType { None = 0, UseIt = 1, ThrowIt = 2 };
