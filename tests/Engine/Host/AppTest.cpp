/*
 * Runs two Apps one after the other in one process and checks that nothing of the first reaches
 * the second. Deployment, Log, Settings, Time, Device, Phone and Input are all reached through
 * static names, so their state outlives a scope unless an App resets it. Each test therefore
 * closes the first App's block before it creates the second.
 */
#include "Engine/Host/App.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Deployment.h"
#include "Engine/Host/Device.h"
#include "Engine/Host/Phone.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/Settings.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

using namespace Engine;

TEST(App, ALaterAppOfTheProcessStartsFromTheDeploymentFileWithALogOfItsOwn) {
    // Reads both settings at the moment of the call, so the same lambda serves before and after
    // the change of App.
    const auto settings = [] {
        return std::pair(Deployment::Number("HouseAdSeconds"), Deployment::Int("HouseAdFill"));
    };
    const TempFolder folder;
    {
        // One setting is changed through the App's options and the other through Override, as both
        // ways have to be undone.
        const App first({.DataFolder = folder / "first", .Config = {"HouseAdFill=0"}});
        Deployment::Override("HouseAdSeconds", "0.5");
        EXPECT_EQ(settings(), std::pair(0.5, 0));
        Log::Fault("the first app's fault");
    }
    const App second({.DataFolder = folder / "second"});

    EXPECT_NE(settings().first, 0.5) << "the file's own";
    EXPECT_NE(settings().second, 0) << "the file's own";
    EXPECT_EQ(Log::FaultCount(), 0);
    EXPECT_THAT(Log::Recent(),
                testing::Not(testing::Contains(testing::Field(&Log::Line::Text, "the first app's fault"))));
}

TEST(App, ALaterAppThatKeepsNothingStartsWithNoSettingsAndItsClocksAtNought) {
    {
        // Without a DataFolder the App keeps nothing, so a setting made here must be gone with it.
        App first;
        Settings::SetInt("Played", 1);
        Time::SetFrozen(true);
        first.Step(2);
    }

    App second;

    EXPECT_FALSE(Settings::Has("Played"));
    EXPECT_EQ(std::tuple(Time::Now(), Time::RealNow(), Time::Frame(), App::FramesShown(), Time::Frozen()),
              std::tuple(0.0, 0.0, 0, 0, false));
    // A freeze left over from the first App would hold Now at 0 here.
    second.Step(0.5f);
    EXPECT_NEAR(Time::Now(), 0.5, 1e-6) << "not frozen";
}

TEST(App, TakesWhatWasPluggedIntoTheDeviceOrAnsweredForThePhoneAlongWhenItEnds) {
    std::vector<std::string> opened;
    {
        const App first;
        Device::PageOpener = [&](const std::string& url) { opened.push_back(url); };
        Device::Motor = [&](const auto&, int) { opened.push_back("pulse"); };
        Phone::StoragePermission = Phone::Permission::Refused;
        Phone::SimCountry = "br";
        Phone::NotchHeight = 80;
    }

    const App second;

    EXPECT_FALSE(Device::PageOpener);
    EXPECT_FALSE(Device::Motor);
    EXPECT_EQ(Phone::StoragePermission, Phone::Permission::Granted);
    EXPECT_EQ(Phone::SimCountry, "");
    EXPECT_FALSE(Phone::NotchHeight);
}

TEST(App, ALaterAppHearsNoneOfTheInputThatAnEarlierOneLeft) {
    {
        App first;
        Input::MovePointer({100, 200});
        Input::SetPointerDown(true);
        first.Step();
        Input::SetCaptured(true);
        // No step follows, so the release is still waiting when the App ends, together with the
        // capture.
        Input::SetPointerDown(false);
    }

    App second;
    Input::SetPointerDown(true);
    second.Step();

    EXPECT_TRUE(Input::PointerPressed()) << "not captured";
    // The pointer is back at the origin, not at the 100, 200 where the first App left it.
    EXPECT_EQ(Input::Pointer(), Vec2());
}
