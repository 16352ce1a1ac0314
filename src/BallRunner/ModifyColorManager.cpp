/*
 * Keeps a list of the coloured parts in the scene and sends one theme index to them all. Some
 * parts also fill a named slot, from which other code reads a colour without painting. The theme
 * of the next colour show is chosen ahead of time and kept apart from the one in force, so
 * building a gate does not repaint the scene.
 */
#include "BallRunner/ModifyColorManager.h"

#include "BallRunner/BallChannels.h"
#include "BallRunner/Themes/ModifyColor.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/RenderSettings.h"

REGISTER_COMPONENT(ModifyColorManager);

void ModifyColorManager::Describe(Engine::Fields<ModifyColorManager>& fields) {
    fields.Add("SoundPointMat", &ModifyColorManager::m_soundPointMat)
        .Add("ObsBlock2Mat", &ModifyColorManager::m_obsBlock2Mat)
        .Add("ObsBlock3Mat", &ModifyColorManager::m_obsBlock3Mat);
}

// Parts and gates reach the manager through Instance, which stays valid when the scene changes.
void ModifyColorManager::OnCreate() {
    Instance = this;
    Self().KeepAcrossScenes();
}

// The player and fog roles are independent of the rest, but of the last three only the first that
// applies is taken. A later part with the same role takes over the slot.
void ModifyColorManager::Register(ModifyColor& part) {
    ModifyColorList.emplace_back(part);
    if (part.IsForPlayer)
        PlayerModifyColor = part;
    if (part.IsForFog)
        FogModifyColor = part;

    if (part.IsForSoundPoint2)
        SoundPoint2ModifyColor = part;
    else if (part.IsForObsBlock2)
        ObsBlock2ModifyColor = part;
    else if (part.IsForObsBlock3)
        ObsBlock3ModifyColor = part;
}

/// A slot that held the part empties by itself.
void ModifyColorManager::Unregister(ModifyColor& part) {
    std::erase(ModifyColorList, Ref<ModifyColor>(part));
}

void ModifyColorManager::SetColor(int index) {
    // Remembered so that SetPlayerColorLastIndex can give the same theme to a ball whose parts
    // registered after this call.
    m_lastColorIndex = index;
    for (const Ref<ModifyColor>& part : ModifyColorList)
        part->SetColor(index);

    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    // The fog part may have fewer colours than there are themes, so HasTheme must be asked before
    // ColorOf.
    if (settings.Fog && FogModifyColor && FogModifyColor->HasTheme(index) && BallChannels::HasNewScene())
        settings.FogColor = FogModifyColor->ColorOf(index);
}

void ModifyColorManager::InitObsBlockColor(int index) {
    m_obsBlock2Mat->SetColor("_Color", ObsBlock2ModifyColor->ColorOf(index));
    m_obsBlock3Mat->SetColor("_Color", ObsBlock3ModifyColor->ColorOf(index));
}

void ModifyColorManager::SetPlayerColorLastIndex() {
    for (const Ref<ModifyColor>& part : ModifyColorList) {
        if (part->IsForPlayer)
            part->SetColor(m_lastColorIndex);
    }
}

void ModifyColorManager::CalculateNextColors() {
    // Picked against the previous show, not the theme on screen. Starting from 0, the first show
    // gets theme 1 or 2.
    LastColorIndexInChangeColorShow = CalColorNoUse(LastColorIndexInChangeColorShow);
    for (MaterialPtr* material : {&SoundPointMat, &ObsBlock2Mat, &ObsBlock3Mat}) {
        *material = m_soundPointMat->Clone();
        (*material)->Shading = Engine::Look::Toon;
    }
}

// With 1 as the last theme the choice is between 0 and 2, so two shows in a row never match.
int ModifyColorManager::CalColorNoUse(int lastColorIndex) {
    std::vector<int> others;
    for (int theme = 0; theme < kThemeCount; ++theme) {
        if (theme != lastColorIndex)
            others.push_back(theme);
    }
    return Engine::Random::Pick(others);
}
