/*
 * Swaps the ball for another character's and, in a run, supplies the companions that travel with
 * it. A load removes the old ball, finds the character's data, then spawns from a template it
 * already knows or looks one up a frame later. Both ways meet in Spawn, which sets CurrentPlayer
 * before the steps that read it. Companions outlast a change of ball: they are created when absent
 * and go in a call of their own.
 */
#include "BallRunner/PlayerMgr.h"

#include "BallRunner/BallChannels.h"
#include "BallRunner/GudingTmp.h"
#include "BallRunner/LightWave.h"
#include "BallRunner/ModifyColorManager.h"
#include "BallRunner/PlayerActions.h"
#include "BallRunner/Rotater.h"
#include "BallRunner/Themes/ModifyColor.h"
#include "BallRunner/Wood.h"
#include "Data/ActorDataManager.h"
#include "Run/GameManager.h"

namespace {

// Empties the field before destroying the object, so the manager no longer points at something on
// its way out. An empty field is left as it is.
template <class T>
void Dismiss(Ref<T>& component) {
    if (const Ref<T> leaving = std::exchange(component, nullptr))
        leaving->Self().Destroy();
}

}  // namespace

void PlayerMgr::LoadPlayer(int id, Ref<Object> parent) {
    if (id == m_currentViewActorId)
        return;
    // Has to come before the new id is stored, because it sets the id back to 0. It also stops a
    // load under way, which would otherwise add a second ball.
    DestroyPlayer();
    m_currentViewActorId = id;
    CurrentPlayerActorData = ActorDataManager::Instance().GetItem(id);
    if (!CurrentPlayerActorData)
        return Engine::Log::Error("There is no character {}", id);

    const std::string& model = CurrentPlayerActorData->Model;
    // The lookup leaves an empty entry for a model not seen before. A template that isn't found
    // stays empty too, and is looked up again on the next load.
    if (const Ref<Object> known = m_players[model])
        Spawn(*known, parent);
    else
        m_loading = GameManager::Instance().StartRoutine(LoadPlayerAsync(model, parent));
}

void PlayerMgr::ReviewPlayer(const ActorData& actorData, Ref<Object> parent) {
    LoadPlayer(actorData.Id, std::move(parent));
}

// Takes its arguments by value, since it goes on after LoadPlayer has returned.
Engine::Routine PlayerMgr::LoadPlayerAsync(std::string model, Ref<Object> parent) {
    co_await Engine::NextFrame();
    if (const Ref<Object> loaded = m_players[model] = Engine::FindTemplate("Player/" + model))
        Spawn(*loaded, parent);
    else
        Engine::Log::Error("There is no ball model {}", model);
}

void PlayerMgr::Spawn(const Object& model, Ref<Object> parent) {
    Object& ball = *Engine::Instantiate(model, std::move(parent));
    // The scale is the diameter, which suits a model one unit across: a radius of 0.6 gives 1.2.
    ball.SetLocalScale(2 * CurrentPlayerActorData->Radius);
    ball.SetLocalY(ball.LocalPosition().y + CurrentPlayerActorData->HeightOffset);
    CurrentPlayer = ball.GetOrAdd<Player>();
    CurrentPlayer->Radius = CurrentPlayerActorData->Radius;
    PlayerRotater = ball.GetBelow<Rotater>();
    CheckIsInGame();
    SetModifyColor();
}

void PlayerMgr::DestroyPlayer() {
    m_loading.Stop();
    Dismiss(CurrentPlayer);
    m_currentViewActorId = 0;
}

void PlayerMgr::DestroyCompanions() {
    Dismiss(GudingTmp);
    Dismiss(Wood);
    Dismiss(LightWave);
}

// Outside a run the ball stays without companions, and its action and spin are left untouched.
void PlayerMgr::CheckIsInGame() {
    if (!GameManager::Instance().IsInGame)
        return;
    SetActionAndRotator();
    CreateGudingTmp();
    if (!Wood && BallChannels::HasLog())
        Wood = Engine::Instantiate("InMap/Wood")->Require<::Wood>();
    if (!LightWave)
        LightWave = Engine::Instantiate("InMap/LightWave")->Require<::LightWave>();
}

void PlayerMgr::CreateGudingTmp() {
    if (!GudingTmp)
        GudingTmp = Object::Create("GudingTmpGo")->Add<::GudingTmp>();
}

// Hands the new ball's materials to the theme part that colours the ball, which would otherwise
// keep those of the old one.
void PlayerMgr::SetModifyColor() {
    const Ref<ModifyColorManager> themes = ModifyColorManager::Instance;
    if (!themes || !themes->PlayerModifyColor)
        return;
    ModifyColor& part = *themes->PlayerModifyColor;
    part.materials = CurrentPlayer->ChangeColorMats;
    part.rendererColoPropertyName = CurrentPlayer->ChangeColorNames;
    part.textures = CurrentPlayer->changeColorTextures;
    // One entry per material, so the materials must be assigned first. Three materials get three
    // opaque alphas and three false flags.
    part.alphas.assign(part.materials.size(), ModifyColor::kOpaque);
    part.useAlphas.assign(part.materials.size(), false);
}

void PlayerMgr::SetActionAndRotator() {
    const Ref<IPlayerAction> action = CurrentPlayer->PlayerAction;
    if (PlayerRotater)
        PlayerRotater->SetEnabled(!action);
    if (action)
        action->SetCanAction(true);
}

// Needs a current ball, while each companion may be absent.
void PlayerMgr::SetGudingTmpParent() {
    const Object& ball = CurrentPlayer->Self();
    if (GudingTmp) {
        GudingTmp->Self().SetParent(ball.Parent());
        // The local x is 0 whatever the ball's own x, so a ball off to one side doesn't pull this
        // object off the parent's centre line.
        GudingTmp->Self().SetLocalPosition({0, ball.Position().y, ball.Position().z});
        GudingTmp->Self().SetLocalRotation(ball.LocalRotation());
    }
    if (Wood)
        Wood->Self().SetParent(ball.Parent());
    if (LightWave) {
        LightWave->Self().SetParent(ball.Parent());
        LightWave->Self().SetLocalRotation({});
    }
}
