#pragma once

#include "Framework/Framework.h"

/// Looks the player's country up by their address, once a launch. The choice of song table reads the result.
class LoadCountryInfo : public Engine::Component {
public:
    void LoadCountry();

private:
    void OnCreate() override { LoadCountry(); }
};
