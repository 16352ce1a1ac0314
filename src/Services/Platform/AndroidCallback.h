/*
 * Logs the event id of a push message that was received or tapped, on an object that survives
 * scene loads.
 */
#pragma once

#include "Framework/Framework.h"

/// Where the host reports push messages.
class AndroidCallback : public Engine::Component {
public:
    void OnPushMsgClick(std::string_view eventId) { Engine::Log::Info("OnPushMsgClick {}", eventId); }
    void OnPushMsgReceive(std::string_view eventId) { Engine::Log::Info("OnPushMsgReceive {}", eventId); }

private:
    void OnCreate() override { Self().KeepAcrossScenes(); }
};
