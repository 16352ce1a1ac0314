#pragma once

#include <string>

namespace ZorvikFramework {

/// The names by which the package, the cache and the content server know the game's resources.
struct Const {
    static inline const std::string RES_VER = "-148";
    static inline const std::string RES_GROUP = "game" + RES_VER;  // brought up to date at start-up
    static inline const std::string RES_GROUP1 = "resources";      // downloaded on demand
    static inline const std::string RES_BASE = "config";           // folder of the list of all groups
    static inline const std::string ResTables = "tables";
    static inline const std::string FILE_VERSION = "allver" + RES_VER + ".ver.txt";
    static constexpr float UI_Fade_Time = 1.0f;  // seconds
};

}  // namespace ZorvikFramework
