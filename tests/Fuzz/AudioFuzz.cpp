// A dropped audio file, from its decoding to the note file of the song that is made of its onsets.

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Onsets.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Random.h"
#include "Fuzz/Fuzz.h"
#include "Support/TempFolder.h"
#include "Track/Import/BasicController.h"
#include "Track/Import/DIYNotesWriter.h"
#include "Track/Import/RingRowComposer.h"
#include "Track/NoteReader.h"

#include <cstdlib>

namespace {

const TempFolder& NotesFolder() {
    static const TempFolder folder;
    return folder;
}

}  // namespace

FUZZ_TARGET(Audio) {
    const auto clip = Engine::AudioClip::FromBytes(std::string(Fuzz::Text(data, size)), "fuzz");
    if (!clip)
        return 0;  // the player is told that the file cannot be read as audio
    Engine::Random::Seed(size);
    const std::vector<RingData> rows =
        RingRowComposer::Compose(BasicController::InFrames(Engine::DetectOnsets(*clip), *clip));
    if (rows.empty())
        return 0;  // and here that there is no music in it

    // The song that was made must be one that the runner can play.
    if (!DIYNotesWriter::write("fuzz.txt", rows, NotesFolder().Path()) ||
        NoteReader::Read(Engine::Files::Read(NotesFolder() / "fuzz.txt").value_or("")).empty())
        std::abort();
    return 0;
}
