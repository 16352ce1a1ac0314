#include "Track/Import/DIYData.h"

#include "Engine/Storage/Settings.h"

void DIYData::WriteToPresis() const {
    const std::string id = std::to_string(songId);
    Engine::Settings::SetString("DIYaudioPath" + id, audioPath);
    Engine::Settings::SetString("DIYnoteName" + id, noteName);
    Engine::Settings::SetInt("DIYspeed" + id, speed);
    Engine::Settings::SetInt("DIYtype" + id, type);
    Engine::Settings::SetString("DIYvideoId" + id, videoId);
}
