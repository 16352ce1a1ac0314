/*
 * Runs a full-screen card over a frozen game. `Begin` takes over time, input and sound, and
 * `Close` gives them back. Between the two, one routine animates the card and keeps the sound off,
 * and a second one counts down to the reward if there is one. The buttons only set a flag, which
 * the opener polls before it calls `Close`.
 */
#include "Services/HouseAds/HouseAd.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Host/Deployment.h"
#include "Engine/Input/Input.h"
#include "Services/HouseAds/AdCanvas.h"

namespace Audio = Engine::Audio;
namespace Time = Engine::Time;

REGISTER_COMPONENT(HouseAd);

namespace {

constexpr float kRaysDegreesPerSecond = -14;
constexpr float kSwayDegrees = 4;
constexpr float kBreath = 0.035f;  // of the size
constexpr float kSwayRadiansPerSecond = 2.2f;

}  // namespace

Ref<HouseAd> HouseAd::Open(int turn, bool isRewarded) {
    HouseAd& card = AdCanvas::Create("HouseAd")->Require<HouseAd>();
    card.Begin(turn, isRewarded);
    return card;
}

void HouseAd::Begin(int turn, bool isRewarded) {
    Time::SetFrozen(true);
    Engine::Input::SetCaptured(true);
    // Read before `Animate` starts, since that routine mutes the sound.
    m_volumeToRestore = Audio::ListenerVolume();

    Object& creative = AdCanvas::ShowCreative(*Control("Creatives"), turn);
    OnClick(Control("Art", creative), [this] { OnClicked(); });
    OnClick("Close", [this] { m_isDismissed = true; });
    OnClick("Claim", [this] { m_isDismissed = true; });
    SetVisible("Countdown", isRewarded);
    SetVisible("Signature", !isRewarded);

    // Both routines must run unfrozen, because the game's time was stopped above.
    m_animation = Engine::LaunchUnfrozen(this, Animate(creative));
    if (isRewarded)
        Engine::LaunchUnfrozen(this, CountDown(static_cast<float>(Engine::Deployment::Number("HouseAdSeconds"))));
}

void HouseAd::Close() {
    // Catches a volume that the game has raised since the last frame, so that this one is
    // restored. The animation has to stop before that, or its next step would mute the game again.
    KeepSilent();
    m_animation.Stop();
    Audio::SetListenerVolume(m_volumeToRestore);
    Engine::Input::SetCaptured(false);
    Time::SetFrozen(false);
    Self().SetActive(false);
    Self().Destroy();
}

// The game turns the volume up when it returns from the background, which must wait until the card has gone.
void HouseAd::KeepSilent() {
    // Zero is most likely the card's own doing, so only a louder volume is remembered.
    if (Audio::ListenerVolume() > 0)
        m_volumeToRestore = Audio::ListenerVolume();
    Audio::SetListenerVolume(0);
}

// By hand, as tweens and updates stand still with the game.
Engine::Routine HouseAd::Animate(Ref<Object> creative) {
    const Ref<Object> rays = Control("Rays", creative);
    const Ref<Object> art = Control("Art", creative);
    const Ref<Object> claim = Control("ClaimSlot");
    for (float time = 0;; time += Time::RealDelta()) {
        KeepSilent();
        AdCanvas::MatchScreen(Self());
        const float phase = time * kSwayRadiansPerSecond;
        rays->SetLocalEuler({0, 0, time * kRaysDegreesPerSecond});
        art->SetLocalEuler({0, 0, std::sin(phase) * kSwayDegrees});
        // Breathes twice for each sway, between 0.965 and 1.035 of the size.
        claim->SetLocalScale(1 + std::sin(2 * phase) * kBreath);
        co_await Engine::NextFrame();
    }
}

Engine::Routine HouseAd::CountDown(float seconds) {
    for (float left = seconds; left > 0; left -= Time::RealDelta()) {
        // With 4.2 of 5 seconds left, the text says 5 and the ring is filled to 0.16.
        SetText("Seconds", static_cast<int>(std::ceil(left)));
        SetFill("Countdown/Fill", 1 - left / seconds);
        co_await Engine::NextFrame();
        // Leaving early ends the routine before the reward is marked as earned.
        if (m_isDismissed)
            co_return;
    }
    m_hasEarnedReward = true;
    SetVisible("Countdown", false);
    SetVisible("Claim", true);
}
