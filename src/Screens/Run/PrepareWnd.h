#pragma once

#include "Framework/Windows/Window.h"

struct ActorData;

/// The screen before a run: the song, the runner, the start button and the ways to everything else.
class PrepareWnd : public Window<PrepareWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Main; }

    /// Sets the runner off at once, without her turn.
    static void StartGame();

    void UpdateSongNameText();
    void RefreshSongRedPoint();
    void HideShopRedPoint() { SetVisible("SkinBtn/RedPoint", false); }
    void RefreshChristmasAdvIcon();
    void RefreshAddHairAdvIcon() { SetVisible("AddHairBtn/adv", true); }
    void SetNextSceneIcon();

    // The looks button gives way to a panel that lies over it.
    void OpenSkinPanel();
    void OnClickSkinBackBtn();
    void OnClickIngameSetting() { ShowLooksButton(false); }
    void OnCloseIngameSetting() { ShowLooksButton(true); }
    /// Opens the looks panel by itself once a day, for a player who keeps passing it by.
    Engine::Routine CheckOpenSkinPopPanel();

    /// For a carousel of the ball runner's characters: shows the one it has come to.
    void OnActorSelected(const ActorData* actor);
    const ActorData* SelectedActorData() const { return m_selectedActorData; }

    /// Queues the rate-us window for a new player who does well, and opens the song list's first pop-up.
    static void JudgePopWnd();

private:
    // PrepareWnd.cpp
    void OnOpen() override;
    static void ResetRun();
    void WireButtons();
    void ShowSong();
    void ShowHome();
    void ShowLooksButton(bool shown);
    static void ChooseNextBackground();
    static void OnClickSkinBtn();
    static void OnClickSonglistBtn();
    static Engine::Routine TurnBack1();

    // PrepareWndOffers.cpp
    void WireOffers();
    static Engine::Routine AddHairFunc(int count);
    Engine::Routine AddHairFunc();
    void ChangeHairColor();
    void OpenChristmasSongs();
    static void DisplayChristmasSongs();

    Engine::RoutineHandle m_hairOffer;
    const ActorData* m_selectedActorData = nullptr;
};
