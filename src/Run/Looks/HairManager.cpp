/*
 * Turns a colour id into materials for the trail, the pickups and the head, and puts them on the
 * runner. While multicolour is on, SetHairColor still records the id but takes the trail from the
 * multicolour group. Scroll moves the textures of such a group frame by frame and ends the
 * power-up when its time has been played.
 */
#include "Run/Looks/HairManager.h"

#include "Engine/Render/MeshRenderer.h"
#include "Run/GameManager.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Run/PlayerController.h"

using Engine::MaterialPtr;

REGISTER_COMPONENT(HairManager);

namespace {

constexpr int kColorIdBase = 1000;
constexpr float kScrollPerFrame = 0.005f;
constexpr float kHairScrollStart = 2;
constexpr float kHairScrollRate = 2;
constexpr float kRoadScrollRate = 4;

MaterialPtr Pick(const std::vector<MaterialPtr>& materials, int colorId) {
    if (materials.empty())
        return nullptr;
    // Ids 3 and 1003 both give the third material. Anything out of range gets the nearest end: 0
    // the first, and 1000, which is not above the base, the last.
    const int number = colorId > kColorIdBase ? colorId - kColorIdBase : colorId;
    return materials[std::clamp(number, 1, static_cast<int>(materials.size())) - 1];
}

}  // namespace

void HairManager::Describe(Engine::Fields<HairManager>& fields) {
    fields.Add("HairColorMaterials", &HairManager::HairColorMaterials)
        .Add("groundHairColorMaterials", &HairManager::groundHairColorMaterials)
        .Add("HeadHairColorMaterials", &HairManager::HeadHairColorMaterials);
}

void HairManager::SetHairColor(int colorId, bool isForce) {
    // Multicolour comes and goes without changing the id, so putting on the right materials
    // afterwards takes a forced call.
    if (colorId == m_currentHairColorId && !isForce)
        return;
    // Kept even when there is no runner yet, so that CurrentHairColorId is right from now on.
    m_currentHairColorId = colorId;
    const Ref<PlayerController> player = PlayerController::Instance;
    if (!player)
        return;

    const bool multicolor = GameManager::Instance().IsScrollMulticolor();
    const MaterialPtr head = GetHeadHairMaterialByColorId(colorId);
    if (player->CurrentHair) {
        player->CurrentHair->SetMaterial(multicolor ? MaterialManager::Instance->Multicolor().OnHead : head);
    } else {
        for (const Ref<Engine::MeshRenderer>& style : player->GetPlayerChangeSkin().HairRenderers()) {
            if (style->Self().IsActive())
                style->SetMaterial(head);
        }
    }
    player->SetHairColorMaterial(multicolor ? MaterialManager::Instance->Multicolor().HairTail
                                            : GetMaterialByColorId(colorId));
}

MaterialPtr HairManager::GetMaterialByColorId(int colorId) const {
    return Pick(HairColorMaterials, colorId);
}

MaterialPtr HairManager::GetGroundMaterialByColorId(int colorId) const {
    return Pick(groundHairColorMaterials, colorId);
}

MaterialPtr HairManager::GetHeadHairMaterialByColorId(int colorId) const {
    return Pick(HeadHairColorMaterials, colorId);
}

void HairManager::TryScrollHairMatOffset(const ScrollMulticolorHairMaterialType& group) {
    // Two flows at once would fight over the same offsets, and the older would end the power-up
    // too early.
    m_scroll.Stop();
    m_scroll = Engine::Launch(this, Scroll(group));
}

// The group is taken by value because the routine goes on over many frames, after the caller's
// reference may be gone.
Engine::Routine HairManager::Scroll(ScrollMulticolorHairMaterialType group) {
    GameManager& run = GameManager::Instance();
    float offset = 0;
    for (float played = 0;
         run.IsScrollMulticolor() && played < run.PowerUpDuration(EItemAcitveType::ScrollMulticolor);) {
        co_await Engine::NextFrame();
        // Paused frames do not use up the power-up.
        played += run.PauseGame ? 0 : Engine::Time::Delta();
        offset += kScrollPerFrame;
        // The trail runs against the head: after 100 frames the offset is 0.5, which puts the
        // trail at 2, the head at 3 and the road at 2.
        group.HairTail->SetTextureOffset("_MainTex", {0, kHairScrollStart + 1 - offset * kHairScrollRate});
        group.OnHead->SetTextureOffset("_MainTex", {0, kHairScrollStart + offset * kHairScrollRate});
        group.OnRoad->SetTextureOffset("_ScrollTex", {0, offset * kRoadScrollRate});
    }
    run.SetIsScrollMulticolor(false);
}
