#pragma once

#include "Engine/Host/Deployment.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Ui/RectTransform.h"
#include "Framework/App/MainScript.h"
#include "Support/Analytics.h"
#include "Support/NetworkTest.h"

#include <gmock/gmock.h>

/// The application root with its services, and no game around it.
class ServicesFixture : public NetworkTest {
protected:
    static void Configure(std::string_view key, std::string_view value) { Engine::Deployment::Override(key, value); }

    /// Goes through the start-up as far as the services see it, until the first ads have loaded.
    void Start() {
        MainScript::Instance()->Initialize();
        Step(3);
        MainScript::Instance()->OnFinishLoadTables();
        Wait(1.5f);
    }

    /// A control of the ad on screen, if it can be seen.
    static Ref<Object> OnCard(std::string_view name) {
        const Ref<Object> card = Engine::Scene::Find("HouseAd");
        return card ? card->FindBelow(name, Engine::Search::ActiveOnly) : nullptr;
    }

    void TapOnCard(std::string_view name) {
        Engine::Input::MovePointer(OnCard(name)->Require<Engine::RectTransform>().ScreenRect().Center());
        for (const bool down : {true, false}) {
            Engine::Input::SetPointerDown(down);
            Step();
        }
        Step(5);
    }

    void AwaitFetches() {
        Await([] { return !Engine::Http::Busy(); });
        Wait(0.2f);
    }

    void LeaveAndReturnAfter(double seconds) {
        App.SetInBackground(true);
        Engine::Time::AdvanceWallClock(seconds);
        App.SetInBackground(false);
        Step(3);
    }

    static Analytics Events(const std::string& sdk) { return {Engine::Device::DataFolder(), sdk}; }
};
