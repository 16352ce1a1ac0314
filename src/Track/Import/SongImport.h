#pragma once

#include "Framework/Framework.h"

#include <filesystem>

/// Receives the audio file that the player picked, by dropping it on the window, and offers to make a song of it.
class SongImport : public Engine::Component {
public:
    static void Import() { Initialize(); }
    /// Makes sure that there is a receiver.
    static void Initialize();

    /// The picker's result: a path, or "not_mp3" for a file that is no audio.
    void onSongExportFinish(const std::string& filePath);

private:
    void OnCreate() override;
    void OnFileDropped(const std::filesystem::path& file);

    static inline Ref<SongImport> s_instance;
};
