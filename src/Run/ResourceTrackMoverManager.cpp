/*
 * Launches a batch of rewards at short intervals and flies each diamond to the counter with a
 * TrackMover. The list m_inFlight ties the steps together: a launch adds a diamond, its landing
 * removes it, and the batch watches the list to learn when its last one is down. Clearing empties
 * the list and raises m_isStop, which the running batches check.
 */
#include "Run/ResourceTrackMoverManager.h"

#include "Data/SoundTagType.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Windows/UIRoot.h"
#include "Run/TrackMover.h"
#include "Screens/Menu/UIResourceBar.h"

namespace {

constexpr float kSecondsBetweenLaunches = 0.15f;

Object& FlightLayer() {
    return UIRoot::Instance().RootLayer(ECanvasLayer::Common);
}

Ref<Object> Counter() {
    const Ref<UIResourceBar> bar = UIRoot::Instance().ResourceBar;
    return bar ? bar->GetDiamondTF() : nullptr;
}

}  // namespace

void ResourceTrackMoverManager::CreateDiamondOrReviveCoinTrackMover(int type, int count, Vec3 position,
                                                                    Callback<> onOver, float startAngle) {
    m_isStop = false;
    StartRoutine(LaunchBatch(type, count, position, std::move(onOver), startAngle));
    if (type == kDiamond)
        SoundManager::Instance().PlaySound(SoundTagType::Add_Diamond_Sound);
}

void ResourceTrackMoverManager::ClearAllTrackMover() {
    m_isStop = true;
    // The list is emptied before the loop, so a batch that waits for its last diamond no longer
    // finds it.
    for (const Ref<Object>& diamond : std::exchange(m_inFlight, {})) {
        if (diamond)
            diamond->Destroy();
    }
}

Engine::Routine ResourceTrackMoverManager::LaunchBatch(int type, int count, Vec3 position, Callback<> onOver,
                                                       float startAngle) {
    Ref<Object> last;
    // Three diamonds leave at 0, 0.15 and 0.3 seconds. A count of zero or less goes straight to
    // `onOver`.
    for (; count > 0 && !m_isStop; --count) {
        if (type == kPoint)
            ObjectPoolExtensions::Recycle(ObjectPoolExtensions::Spawn(Engine::LoadTemplate("Effect/PointParticles")));
        else if (Counter())
            last = LaunchDiamond(position, startAngle);
        co_await Engine::Seconds(kSecondsBetweenLaunches);
    }
    // Waits for this batch's own last diamond, not for an empty list, so other batches do not hold
    // it up. If none was launched there is nothing to wait for.
    while (!m_isStop && last && std::ranges::count(m_inFlight, last) > 0)
        co_await Engine::NextFrame();
    onOver();
}

Ref<Object> ResourceTrackMoverManager::LaunchDiamond(Vec3 position, float startAngle) {
    const Ref<Object> diamond = ObjectPoolExtensions::Spawn(Engine::LoadTemplate("Effect/ReceivedFX1"), FlightLayer());
    diamond->SetPosition(position);
    // Listed before the flight starts, because StartMove can report an arrival at once, and a
    // later entry would then never be removed.
    m_inFlight.push_back(diamond);

    const Vec3 heading = Engine::FromEuler({startAngle, 90, 0}) * Engine::kForward;
    diamond->Require<TrackMover>().StartMove(heading, Counter(), TrackMover::EndType::UI_TF,
                                             {this, [this, diamond] { Land(diamond); }});
    return diamond;
}

void ResourceTrackMoverManager::Land(const Ref<Object>& diamond) {
    std::erase(m_inFlight, diamond);
    SoundManager::Instance().PlaySound(SoundTagType::DiamondFly);

    // One burst is made at the first landing and replayed at later ones.
    if (!m_burst)
        m_burst = Engine::Instantiate("Effect/ReceivedFX2", FlightLayer());
    m_burst->SetPosition(Counter()->Position());
    m_burst->Require<Engine::ParticleSystem>().Play();
}
