#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// The names of the messages that go through the dispatcher.
struct EMessageType {
    static constexpr const char* LanguagleChangeUI = "LanguagleChangeUI";
    static constexpr const char* InputIsEnable = "InputIsEnable";  // carries a bool
    static constexpr const char* ClosePauseWndAndContinue = "ClosePauseWndAndContinue";
    static constexpr const char* UseShopItemCallback = "UseShopItemCallback";
    static constexpr const char* CheckShowBtn = "CheckShowBtn";
    static constexpr const char* PlayerInAir = "PlayerInAir";  // carries a bool
    static constexpr const char* ChangeColor = "";
    static constexpr const char* ChangePlaySong = "ChangePlaySong";
};

}  // namespace ZorvikFramework
