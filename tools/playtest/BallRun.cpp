/*
 * Plays a ball run inside the app while the hair run's scenery is switched off. Start checks the
 * notes, ends a ball run that is still going, prepares the song, parks the scenery, builds the
 * roads and hooks Watch to the session's frames. Watch then samples the ball, and takes the run
 * down once it is won or its ball is gone. Leave undoes the parking, and the flag it sets turns
 * later Watch calls into a mere wait for the prepare window. The finished run stays in Current, so
 * that Describe can still report its last state.
 */
#include "playtest/BallRun.h"

#include "BallRunner/ModifyColorManager.h"
#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Road/RingRows.h"
#include "BallRunner/Road/RoadManager.h"
#include "Data/SongData.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Package.h"
#include "Engine/Render/Camera.h"
#include "Framework/Core/InputManager.h"
#include "Framework/Windows/UIRoot.h"
#include "Framework/Windows/WindowManager.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Screens/Run/IngameWnd.h"
#include "Screens/Run/PrepareWnd.h"
#include "Screens/Run/ReviveWnd.h"
#include "Track/SpawnItem.h"

namespace Playtest {
namespace {

using Engine::Failure;

constexpr float kPatience = 30;  // seconds

// Tests before it steps, so a condition that already holds costs no frame. The wait is counted in
// frame time, not by the clock: at 60 frames a second it gives up after about 1800 steps.
void StepUntil(Session& session, std::string_view what, const std::function<bool()>& isDone) {
    for (float waited = 0; !isDone(); waited += session.FrameSeconds()) {
        if (waited > kPatience)
            throw Failure("{} did not come", what);
        session.Step();
    }
}

// CurrentRoadFinish has to be there because ParkHairRun destroys it without looking.
bool IsSongReady() {
    return GameController::Instance && GameManager::Instance().CompleteInitMp3 &&
           SpawnItem::Instance->CurrentRoadFinish;
}

/// All that shows in the world, the backdrops that travel with the camera included.
std::vector<Ref<Object>> HairRunScenery() {
    const Object& camera = Engine::Camera::Main()->Self();
    std::vector<Ref<Object>> scenery = Engine::Scene::Roots();
    std::ranges::copy(camera.Children(), std::back_inserter(scenery));
    // Leave switches on all that was parked, so what was already off must not get into the list.
    // The object that holds the camera has to stay on, which is why the camera's children are
    // listed one by one.
    std::erase_if(scenery, [&](const Ref<Object>& each) {
        return !each->IsActive() || !each->GetBelow<Engine::Drawable>() || each->Get<UIRoot>() ||
               camera.IsInside(*each);
    });
    return scenery;
}

// The object is a plain sequence of pairs, so an old entry is erased first to keep the key unique;
// the new one goes to the end.
void Set(Json::Object& object, const std::string& key, const Json& value) {
    std::erase_if(object, [&](const auto& member) { return member.first == key; });
    object.emplace_back(key, value);
}

Json::Object Ball(Session& session, Arguments& arguments) {
    const std::string file = arguments.Rest();
    std::optional<std::string> notes = Engine::Files::Read(file);
    // A file on disk wins over one of the same name in the package.
    if (!notes && !(notes = Engine::Package::Read(file)))
        throw Failure("there is no note file '{}'", file);
    BallRun::Start(session, *notes);
    return {};
}

Json::Object Revive(Session&, Arguments&) {
    BallRun::Revive();
    return {};
}

const Command kCommands[] = {{"ball", Ball}, {"revive", Revive}};

}  // namespace

void BallRun::Start(Session& session, const std::string& notes) {
    // Comes before anything is touched, so unplayable notes leave a run that is going as it was.
    // CheckBlocks has to wait for PrepareSong, since it needs the song's tempo.
    CheckPlayable(notes);
    // Moving the run out empties Current, so if a later step throws, no old run is left there to
    // be described.
    if (const std::unique_ptr<BallRun> last = std::move(Current()); last && !last->m_hasLeft) {
        GameManager::Instance().ClearDataEndGame();
        last->Leave();
    } else if (!last) {
        StepUntil(session, "the game's first song", [] { return GameController::Instance && UIRoot::Exist(); });
    }
    PrepareSong(session);
    CheckBlocks(notes);

    auto run = std::make_unique<BallRun>();
    run->ParkHairRun();
    try {
        run->Build(session, notes);
    } catch (const Failure&) {
        // A half-built run is taken down here and never reaches Current; Leave copes with scenery
        // that was not yet made.
        GameManager::Instance().EndGameReturnSongList();
        run->Leave();
        throw;
    }
    // The handlers refer to the object on the heap, which stays where it is when the pointer moves
    // into Current. Winning only sets a flag, and the next Watch does the rest.
    GameManager::Instance().OnEndGame.Add(*run, [&run = *run] { run.m_isWon = true; });
    session.BeforeFrame.Add(*run, [&run = *run] { run.Watch(); });
    GameManager::PlayerStart();
    run->Watch();
    Current() = std::move(run);
}

/// A road without an end has no blocks and no catcher, and the ball would fall past it for ever.
void BallRun::CheckPlayable(const std::string& notes) {
    std::vector<RingData> rows = RingRows::Read(notes);
    for (const std::span<RingData> segment : RingRows::Segments(rows)) {
        const RingData &first = segment.front(), &end = RingRows::EndOf(segment);
        const int time = RingDataManager::GetStartTime(first);
        if (first.Type != RingData::kRoadStart)
            throw Failure("the row at {} ms has the unknown type {}", time, first.Type);
        if (end.Type != RingData::kRoadEnd || end.Path <= first.Path)
            throw Failure("the road that starts at {} ms has no end", time);
    }
}

/// Blocks lie an eighth of a beat apart, so whether a road has any depends on the song's tempo. One without any has no
/// catcher either, and the ball would fall there on every revive.
void BallRun::CheckBlocks(const std::string& notes) {
    const GameManager& game = GameManager::Instance();
    // Lengths are compared as whole numbers: a road from 4.2 to 4.4 starts and ends at the same
    // one, so it has no block.
    const auto blockAt = [&game](int milliseconds) { return Engine::ToInt(game.LengthOf(milliseconds)); };
    std::vector<RingData> rows = RingRows::Read(notes);
    for (const std::span<RingData> segment : RingRows::Segments(rows) | std::views::drop(1)) {
        const RingData& first = segment.front();
        if (first.CanInstatiate && blockAt(RingRows::EndOf(segment).Path) <= blockAt(first.Path))
            throw Failure("the road that starts at {} ms is shorter than one block",
                          RingDataManager::GetStartTime(first));
    }
}

void BallRun::PrepareSong(Session& session) {
    GameManager& game = GameManager::Instance();
    session.Step();  // a scene that has just loaded prepares a song of its own on its first frame
    if (game.CurrentSongData()->BPM <= 0)
        throw Failure("the current song has no tempo");
    game.PauseGame = false;
    GameController::Instance->ClearPlayerEntity();  // she may be in the middle of a run
    GameController::Instance->CreatePlayer();
    game.InitCurrentSongData(game.CurrentSongData());
    // StepUntil would accept flags that are already set, so one frame passes before they are
    // looked at.
    session.Step();
    StepUntil(session, "the song", IsSongReady);
}

// Has to run before Build, or the ball's own scenery would be among the roots and be parked too.
void BallRun::ParkHairRun() {
    GameManager& game = GameManager::Instance();
    // IsSongReady tests this flag, so the next PrepareSong cannot pass until a song has been
    // loaded anew.
    game.CompleteInitMp3 = false;
    game.StarValues.clear();
    GameController::Instance->ClearSceneItem();
    SpawnItem::Instance->CurrentRoadFinish->Destroy();
    WindowManager::CloseAll();

    m_hairSettings = Engine::RenderSettings::Current();
    m_parked = HairRunScenery();
    for (const Ref<Object>& object : m_parked)
        object->SetActive(false);
}

void BallRun::Build(Session& session, const std::string& notes) {
    // Leave does not take the colour themes down, so they are loaded only when there are none yet.
    if (!ModifyColorManager::Instance)
        Engine::Instantiate("Prefabs/ColorThemes");
    m_scenery = Engine::Instantiate("Prefabs/BallScenery");
    InputManager::Instance();
    session.Step();

    GameManager& game = GameManager::Instance();
    RoadManager& roads = RoadManager::Instance();
    game.IsInGame = true;
    game.ClearDataStartGame();
    roads.GeneratorByNote(notes);
    if (!roads.GenerateComplete)
        throw Failure("the roads could not be built");

    const Engine::RoutineHandle start = game.StartRoutine(game.StartGameIE());
    StepUntil(session, "the ball's camera", [&start] { return !start.IsRunning(); });
    const Ref<Player> ball = PlayerMgr::Instance().CurrentPlayer;
    if (!ball)
        throw Failure("the ball could not be loaded");
    StepUntil(session, "the ball", [&] { return ball->Self().Parent() == roads.MapParent; });
}

// Runs before each frame and from Describe as well, so it must bear being called more than once a
// frame.
void BallRun::Watch() {
    GameManager& game = GameManager::Instance();
    if (m_hasLeft) {
        // Stays true once the prepare window has been seen, even after that window closes.
        m_isForgotten |= PrepareWnd::Exist();
        return;
    }

    const Ref<Player> ball = PlayerMgr::Instance().CurrentPlayer;
    if (!ball) {
        // The revive offer has started to load a song, whose notes go with the ball's things.
        game.ClearDataEndGame();
        Leave();
        return game.InitCurrentSongData(game.CurrentSongData());
    }
    const Vec3 position = ball->Self().Position();
    m_lastSeen = {
        {"x", position.x},
        {"y", position.y},
        {"z", position.z},
        {"time", ball->PassTime()},
        {"deaths", game.DieNum},
        {"hits", game.HitSoundPointNum},
        {"multiplier", game.ScoreMul},
    };
    // Comes after the sample above, so the last state reported includes the winning moment.
    if (m_isWon) {
        Leave();
        game.EndGameReturnSongList();
    }
}

void BallRun::Leave() {
    m_hasLeft = true;
    if (m_scenery)
        m_scenery->Destroy();
    Engine::RenderSettings::Current() = m_hairSettings;
    // A parked object may have been destroyed in the meantime.
    for (const Ref<Object>& object : m_parked) {
        if (object)
            object->SetActive(true);
    }
}

void BallRun::Revive() {
    if (!Current() || Current()->m_hasLeft || !ReviveWnd::Exist())
        throw Failure("no ball is waiting to be revived");
    ReviveWnd::CloseIfOpen();
    IngameWnd::Instance()->SetSliderActive(true);
    PlayerMgr::Instance().CurrentPlayer->Revive();
}

void BallRun::Describe(Json::Object& state) {
    // Takes a fresh sample, and may find that the run is over or forgotten, so it goes before the
    // test below.
    if (Current())
        Current()->Watch();
    if (!Current() || Current()->m_isForgotten)
        return;
    for (const auto& [key, value] : Current()->m_lastSeen)
        Set(state, key, value);
    Set(state, "state", Current()->m_hasLeft ? "Ended" : ReviveWnd::Exist() ? "Failed" : "Rolling");
}

}  // namespace Playtest
