#pragma once

#include "DevTools/TempSongData.h"
#include "Framework/Core/MonoSingleton.h"

#include <filesystem>

namespace Engine {
class AudioClip;
}

/// Turns the MP3 files of the folder in the deployment setting "MusicSourceFolder" into audio files, note files and
/// rows for the song table. The files go below the data folder; the rows are kept in memory.
class MusicMakerMono : public MonoSingleton<MusicMakerMono> {
public:
    /// Sorted by notes a minute once an import has ended.
    std::vector<TempSongData> songDataStrList;

    /// Does nothing while an import runs.
    void InputSongs();
    /// How many songs of the table came from an import.
    static int GetZMusicNum();
    void SortSongDataStr();

    /// From 16-bit little-endian samples of one channel at 44100 Hz.
    static std::shared_ptr<Engine::AudioClip> ConvertBytesToClip(std::string_view bytes, std::string name);

private:
    Engine::Routine ImportAll(std::vector<std::filesystem::path> files);
    Engine::Routine Import(std::filesystem::path source, TempSongData row);
    Engine::Routine WriteNotes(std::filesystem::path audio);
    static int FirstFreeId();

    Engine::RoutineHandle m_import;
    int m_startIndex = 0;                            // the next song's id
    std::shared_ptr<Engine::AudioClip> m_notedClip;  // what `WriteNotes` wrote a file for; none if it failed
    bool m_isWriting = false;
};
