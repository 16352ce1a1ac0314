#pragma once

#include "Engine/Render/RenderSettings.h"
#include "Framework/Core/ForTheApp.h"
#include "Framework/Framework.h"
#include "playtest/Session.h"

namespace Playtest {

/// Hosts a ball run, which nothing in the game starts: parks the hair run, builds the roads, and puts all back
/// afterwards.
class BallRun : public Engine::Tracked {
public:
    /// To the current song, in place of any run that is going. Throws for notes that cannot be played.
    static void Start(Session& session, const std::string& notes);
    static void Revive();
    /// Puts the ball's state in place of the hair runner's, if a ball run is the last thing that was played.
    static void Describe(Json::Object& state);

private:
    static void CheckPlayable(const std::string& notes);
    static void CheckBlocks(const std::string& notes);
    static void PrepareSong(Session& session);

    void ParkHairRun();
    void Build(Session& session, const std::string& notes);
    void Watch();
    void Leave();

    /// The last ball run of this app.
    static std::unique_ptr<BallRun>& Current() { return *s_current; }
    static inline ForTheApp<std::unique_ptr<BallRun>> s_current;

    std::vector<Ref<Object>> m_parked;
    Engine::RenderSettings m_hairSettings;
    Ref<Object> m_scenery;
    bool m_isWon = false;
    bool m_hasLeft = false;
    bool m_isForgotten = false;
    Json::Object m_lastSeen;
};

}  // namespace Playtest
