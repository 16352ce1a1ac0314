/*
 * Shows a song's name and cover on the disc, or hides the disc when there is no song. The
 * particles have a switch of their own.
 */
#include "Screens/Menu/Songs/SongCD.h"

#include "Data/SongData.h"
#include "Engine/Ui/Image.h"
#include "Framework/Core/SpriteManager.h"
#include "Framework/Core/Utils.h"

REGISTER_COMPONENT(SongCD);

void SongCD::Describe(Engine::Fields<SongCD>& fields) {
    fields.Add("Particles", &SongCD::m_particleSystemGos);
}

void SongCD::OnFirstFrame() {
    constexpr float kTabletScale = 0.73f;
    // Shrinks width and height alike, so the disc stays round.
    if (Utils::IsPad())
        Self().SetLocalScale({kTabletScale, kTabletScale, 1});
}

void SongCD::SetSongData(const SongData* song) {
    // Comes before the early return, so that null hides the disc and the next song brings it back.
    Self().SetActive(song != nullptr);
    if (!song)
        return;
    SetText("SongName", song->Name);
    SpriteManager::Instance().SetCoverImage(Control<Engine::Image>("SongImg"), song->Cover);
}

void SongCD::SetParticleActive(bool active) {
    for (const Ref<Object>& particles : m_particleSystemGos)
        particles->SetActive(active);
}
