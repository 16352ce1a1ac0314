/*
 * Covers what depends on the device: its class, its window shape, drags, vibration and the
 * on-screen joystick. Pointer tests go through the fixture's gestures, which run a frame for each
 * change. The motor is replaced by a function that records the pulses, so nothing needs real
 * hardware.
 */
#include "Engine/Host/Device.h"
#include "Data/DataManager.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Host/Screen.h"
#include "Engine/Ui/UiTest.h"
#include "Framework/Core/DeviceTypeChecker.h"
#include "Framework/Core/EMessageType.h"
#include "Framework/Core/InputManager.h"
#include "Framework/Core/MobileInputController.h"
#include "Framework/Core/Utils.h"
#include "Framework/Core/Vibration.h"

namespace {

using Devices = UiTest;

TEST_F(Devices, AreClassedByMemoryAndScreen) {
    EXPECT_EQ(Utils::DeviceLevel(1999), 1);
    EXPECT_EQ(Utils::DeviceLevel(3900), 2);
    // The level goes from 2 to 4 between 3900 and 4000.
    EXPECT_EQ(Utils::DeviceLevel(4000), 4);
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(2400, 1080, 100), ENUM_Device_Type::Phone);
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(2048, 1536, 264), ENUM_Device_Type::Pad);
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(1280, 800, 240), ENUM_Device_Type::Phone);
}

TEST_F(Devices, AWindowIsAPhoneOrATabletByItsShapeAlone) {
    // The shapes run from 4:3 to 7:3, some in two sizes. The test asks only that both ways of
    // telling a tablet agree.
    for (const auto [width, height] : {std::pair(540, 960), {1440, 2560}, {420, 980}, {300, 400}, {1200, 1600}}) {
        Engine::Screen::SetWindowSize(width, height);
        EXPECT_EQ(DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Pad, Utils::IsPad()) << width;
    }
}

TEST_F(Devices, ADragIsReportedAsAShareOfTheScreenWhileInputIsOn) {
    float dragged = 0;
    InputManager::Instance().SetDragHandler({Owner::App(), [&](float share) { dragged += share; }});
    Fps = 25;
    Step();

    Drag({100, 500}, {54, 0});
    Drag({400, 500}, {54, 0});
    // Each drag covers 54 of 540 pixels, a share of 0.1. The jump from 154 to 400 between the two
    // drags adds nothing.
    EXPECT_NEAR(dragged, 0.2, 1e-4);

    Engine::Dispatcher::Send(EMessageType::InputIsEnable, false);
    Drag({100, 500}, {54, 0});
    EXPECT_NEAR(dragged, 0.2, 1e-4);
}

TEST_F(Devices, VibrateOnlyWhileTheSettingIsOn) {
    std::vector<std::int64_t> pulses;
    Engine::Device::Motor = [&](const auto& pattern, int) { pulses.push_back(pattern.back()); };
    Vibration::VibrateDelay(2);
    Vibration::Vibrate(40);
    Step(3);
    DataManager::IsVibrate = false;
    Vibration::Vibrate(80);
    Vibration::Vibrate({0, 81}, -1);
    GatedVibration::Vibrate(82);
    DataManager::IsVibrate = true;
    GatedVibration::Vibrate(20);

    // The 15 comes from VibrateDelay, which fires during the three steps and so after the 40. The
    // pulses 80 to 82 fall while the setting is off and are lost, not saved up.
    EXPECT_EQ(pulses, (std::vector<std::int64_t>{40, 15, 20}));
}

TEST_F(Devices, TheJoystickStopsAtItsRimAndSpringsBack) {
    Show(R"(
      - name: Stick
        RectTransform: {Size: 300}
        Image: {}
        MobileInputController: {Background: ., Knob: Knob}
        children: [{name: Knob, RectTransform: {Size: 100}}])");
    Point(CentreOf("Stick"), true);
    Point(CentreOf("Stick") + Vec2(120, 160), true);
    // The pull of (120, 160) pixels is 400 units long, but the knob stops at 100, where its edge
    // meets the stick's at 150. The direction stays (0.6, 0.8), and the factor of ten narrows the
    // tolerance to 0.01.
    EXPECT_VEC2(The<MobileInputController>("Stick").Coordinate() * 10.0f, 6, 8);
    EXPECT_VEC2(The("Knob").AnchoredPosition(), 60, 80);

    Point(CentreOf("Knob"), false);
    EXPECT_EQ(The<MobileInputController>("Stick").Coordinate(), Vec2(0));
    EXPECT_VEC2(The("Knob").AnchoredPosition(), 0, 0);
}

}  // namespace
