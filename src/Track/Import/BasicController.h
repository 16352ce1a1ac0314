#pragma once

#include "Framework/Core/MonoSingleton.h"

namespace Engine {
class AudioClip;
}

/// Turns an imported audio clip into a note file.
class BasicController : public MonoSingleton<BasicController> {
public:
    /// `onDone` is called once, and says whether the file was written.
    void SetAudioClip(std::shared_ptr<Engine::AudioClip> clip, Callback<bool> onDone);
};
