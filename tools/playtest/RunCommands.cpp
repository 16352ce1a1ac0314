// The commands that watch and play the run.

#include "Data/SongData.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Core/ForTheApp.h"
#include "Framework/Core/SoundManager.h"
#include "Home/CharacterMovement.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Run/Hair/DynamicHair.h"
#include "Run/PlayerController.h"
#include "Track/SpawnItem.h"
#include "playtest/BallRun.h"
#include "playtest/Bot.h"
#include "playtest/Session.h"

namespace Playtest {
namespace {

/// The bot at the session's pointer, which it hands over for as long as a command uses it.
class Autopilot : public Engine::Tracked {
public:
    // Both handlers share m_hasYielded: each command's first word decides whether the bot plays in
    // the frames that the command steps. After a "tap" the next command outside the list gives the
    // pointer back to the bot.
    explicit Autopilot(Session& session) {
        session.BeforeFrame.Add(this, [this, &session] {
            if (!m_hasYielded)
                m_bot.Play(session.FrameSeconds());
        });
        session.BeforeCommand.Add(this, [this, &session](std::string_view word) {
            // "steer" is in the list so that "steer off" makes the bot let go before the action
            // destroys it.
            m_hasYielded = word == "tap" || word == "press" || word == "move" || word == "release" || word == "steer";
            // The flag is already set by now, so the bot does not play again in this extra frame.
            // The frame passes before the command itself moves the pointer.
            if (m_hasYielded && m_bot.LetGo())
                session.Step();
        });
    }

private:
    Bot m_bot;
    bool m_hasYielded = false;
};

Json::Object Steer(Session& session, Arguments& arguments) {
    static ForTheApp<std::optional<Autopilot>> autopilot;  // it holds the session, which goes with its app
    const std::string word = arguments.Word();
    // A second "on" destroys the first bot and starts a fresh one.
    if (word == "on")
        autopilot->emplace(session);
    else if (word == "off")
        autopilot->reset();
    else
        throw Engine::Failure("steer takes 'on' or 'off'");
    return {};
}

Json::Object State(Session&, Arguments&) {
    // Without a runner the position comes from the character walking at home, and without either
    // it is the origin. The song is null when there is no game controller, whose absence also
    // keeps CurrentSongData from being asked.
    const Ref<PlayerController> runner = PlayerController::Instance;
    const Ref<CharacterMovement> walker = runner ? nullptr : Engine::Scene::FindFirst<CharacterMovement>();
    const Vec3 body = runner ? runner->GetControllerPlayer().Position() : walker ? walker->Self().Position() : Vec3();
    const Ref<DynamicHair> hair = runner ? runner->Self().GetBelow<DynamicHair>(Engine::Search::All) : nullptr;
    const std::optional<double> music = SoundManager::Instance().MusicSource().MixerPosition();
    Json::Object state{
        {"song", GameController::Instance ? Json(GameManager::Instance().CurrentSongData()->SongId) : Json()},
        {"state", Engine::EnumName(runner ? runner->PlayerState() : EPlayerState::None)},
        {"x", body.x},
        {"y", body.y},
        {"z", body.z},
        {"score", GameManager::Instance().Score()},
        {"hair", hair ? hair->GetCurrentLength() : 0},
        {"music", music ? Json(*music) : Json()},
        {"objects", Object::LiveCount()},
        {"faults", Engine::Log::FaultCount()},
    };
    BallRun::Describe(state);
    return state;
}

Json::Object ReplaceFinish(Session&, Arguments& arguments) {
    // A reference to the spawner's own field, so that the exchange below changes what the game
    // holds and not a local copy.
    Ref<Object>& finish = SpawnItem::Instance->CurrentRoadFinish;
    // The new finish is made while the old one still exists, because it takes over the old one's
    // position. If the template fails to load by throwing, the old finish stays in place.
    const Ref<Object> other = Engine::Instantiate(Engine::LoadTemplate(arguments.Word()), finish->Position(), Quat());
    std::exchange(finish, other)->Destroy();
    return {};
}

// Constructing these at startup is what registers the words, so nothing needs to call into the
// file by name.
const Command kCommands[] = {{"steer", Steer}, {"state", State}, {"finish", ReplaceFinish}};

}  // namespace
}  // namespace Playtest
