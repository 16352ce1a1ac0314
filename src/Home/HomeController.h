#pragma once

#include "Framework/Framework.h"

class Furniture;
class PlayerChangeSkin;

/// Runs the home scene: opens the rooms that the player's level allows, and knows where she is and what she chose.
class HomeController : public Engine::Component {
public:
    static inline Ref<HomeController> Instance;

    /// The area whose styles the picker shows.
    Ref<Furniture> CurrentSelectedFurniture;
    /// Raised after an area is unlocked.
    Engine::Signal<> RefreshUnlockArea;
    Ref<Object> JoystickPanel;
    Ref<PlayerChangeSkin> WalkerLooks;
    /// What bars each room, named "Room" + its id.
    std::vector<Ref<Object>> AwaitUnlockRoom;

    static void Describe(Engine::Fields<HomeController>& fields);
    /// Does nothing outside the home.
    static void ShowJoystick(bool shown);

    int CurrentRoomId() const { return m_currentRoomId; }
    void SetCurrentRoomId(int roomId);
    void SetUnlockRoom(std::string_view roomName);
    void SetHairCurrency(int count);
    void OpenStylePicker(Furniture& area);

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnDestroy() override;

    int m_currentRoomId = 1;
};
