#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {

/// What only a phone has. The desktop's answers stand unless a port, or a test, sets others.
struct Phone {
    enum class Permission { Refused = -1, NotAsked, Granted };

    /// Back to the desktop's answers, as when an app ends.
    static void Reset() {
        StoragePermission = Permission::Granted;
        RequestStoragePermission = [] {};
        SimCountry.clear();
        NotchHeight.reset();
    }

    /// Leave to read the player's audio files.
    static inline Permission StoragePermission = Permission::Granted;
    /// Puts the system's question to the player.
    static inline std::function<void()> RequestStoragePermission = [] {};
    /// Two capitals, or empty without a SIM card.
    static inline std::string SimCountry;
    /// In pixels from the top of the screen.
    static inline std::optional<int> NotchHeight;
};

}  // namespace Engine
