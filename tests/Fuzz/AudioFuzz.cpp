// A dropped audio file, from its decoding to the ring rows of the song that is made of its onsets.

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Onsets.h"
#include "Engine/Core/Random.h"
#include "Fuzz/Fuzz.h"
#include "Track/Import/BasicController.h"
#include "Track/Import/RingRowComposer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto clip = Engine::AudioClip::FromBytes(std::string(Fuzz::Text(data, size)), "fuzz");
    if (!clip)
        return 0;  // the player is told that the file cannot be read as audio
    Engine::Random::Seed(size);
    RingRowComposer::Compose(BasicController::InFrames(Engine::DetectOnsets(*clip), *clip));
    return 0;
}
