#pragma once

#include "Framework/Windows/UIWidget.h"

class SongData;

/// The turning disc of the song list, with the current song's cover and name.
class SongCD : public UIWidget {
public:
    static void Describe(Engine::Fields<SongCD>& fields);

    /// With none it hides.
    void SetSongData(const SongData* song);
    void SetParticleActive(bool active);

private:
    void OnFirstFrame() override;

    std::vector<Ref<Object>> m_particleSystemGos;
};
