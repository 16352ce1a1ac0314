/*
 * Carries an audio file from a drop on the window to the confirmation window, whose continue event
 * starts the song maker with the path. A drop is filtered by the screens that are open and then by
 * extension. Drops and picker results both end in `onSongExportFinish`, where an empty path or the
 * "not_mp3" marker stops the flow.
 */
#include "Track/Import/SongImport.h"

#include "Engine/Core/Strings.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Home/StoryWnd.h"
#include "Screens/Menu/DIYSongCofirmWnd.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Run/PrepareWnd.h"

namespace {

constexpr const char* kObjectName = "SongImportBehaviour";
constexpr const char* kNotAudio = "not_mp3";

bool IsAudio(const std::filesystem::path& file) {
    constexpr std::array kExtensions{".mp3", ".ogg", ".wav", ".flac"};
    // The extension is lowered first, so "Song.MP3" passes as ".mp3".
    return std::ranges::count(kExtensions, Engine::ToLower(file.extension().string())) > 0;
}

}  // namespace

REGISTER_COMPONENT(SongImport);

void SongImport::Initialize() {
    if (s_instance)
        return;
    // An object of this name that already stands in the scene is reused; it must then carry the
    // component.
    const Ref<Object> receiver = Engine::Scene::Find(kObjectName);
    s_instance = receiver ? receiver->Get<SongImport>() : Object::Create(kObjectName)->Add<SongImport>();
}

void SongImport::onSongExportFinish(const std::string& filePath) {
    GameLog::Error("On Export Finish {}", filePath);
    if (filePath.empty() || filePath == kNotAudio)
        return;
    const auto window = GlobalFunc::OpenWnd<DIYSongCofirmWnd>();
    window->SetChestData(filePath);
    // The path is captured by value, because the player may confirm long after the reference has
    // expired.
    window->continueEvent = {this, [filePath] { GlobalFunc::StartDIY(filePath); }};
}

void SongImport::OnCreate() {
    Engine::Input::OnFileDropped().Add(this, [this](const std::filesystem::path& file) { OnFileDropped(file); });
}

/// A file can be dropped at any time, but a song is picked only between runs, and one at a time.
void SongImport::OnFileDropped(const std::filesystem::path& file) {
    if ((PrepareWnd::Exist() || SongListWnd::Exist()) && !StoryWnd::Exist() && !DIYSongCofirmWnd::Exist())
        onSongExportFinish(IsAudio(file) ? file.string() : kNotAudio);
}
