#pragma once

namespace engine::detail {
// Lets model files name Animator {"enabled", "controller", "avatar", "speed"} and Animation
// {"enabled", "clips": [paths], "playAutomatically"}; paths are resource paths. Safe to call
// again: it registers only what is missing.
void RegisterAnimModelReaders();
}  // namespace engine::detail
