/*
 * Saves and loads a song's record in the settings, one key per field with the song's id at its
 * end, such as "DIYspeed7" for id 7.
 */
#include "Track/Import/DIYData.h"

#include "Engine/Storage/Settings.h"
#include "Framework/App/GlobalFunc.h"

// songId must be set beforehand; the song's name is not stored.
void DIYData::WriteToPresis() const {
    const std::string id = std::to_string(songId);
    Engine::Settings::SetString("DIYaudioPath" + id, audioPath);
    Engine::Settings::SetString("DIYnoteName" + id, noteName);
    Engine::Settings::SetInt("DIYspeed" + id, speed);
    Engine::Settings::SetInt("DIYtype" + id, type);
    Engine::Settings::SetString("DIYvideoId" + id, videoId);
}

void DIYData::GetFromPresis(const std::string& name) {
    songName = name;
    songId = GlobalFunc::GetDIYSongId(name);
    const std::string id = std::to_string(songId);
    audioPath = Engine::Settings::GetString("DIYaudioPath" + id);
    // The field's present value is the fallback, here and below.
    noteName = Engine::Settings::GetString("DIYnoteName" + id, noteName);
    speed = Engine::Settings::GetInt("DIYspeed" + id, speed);
    type = Engine::Settings::GetInt("DIYtype" + id, type);
    videoId = Engine::Settings::GetString("DIYvideoId" + id, videoId);
}
