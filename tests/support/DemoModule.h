// The demonstration module that the simulator loads by default: its groups,
// commands and data are what many tests read back.
#pragma once

namespace parlix::test {

inline constexpr const char* kDemoModule = PARLIX_SOURCE_DIR "/res/data/sim/demo-module.json";

}  // namespace parlix::test
