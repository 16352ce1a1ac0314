#pragma once

#include "content/Music/Arranger.h"
#include "content/Music/Sound.h"

#include <fluidsynth/types.h>

#include <memory>

namespace Content {

/// Plays notes on the instruments of the General MIDI sound font, dry.
class Synthesizer {
public:
    Synthesizer();

    /// With the pedal down, every note rings on after its key is let go, as a piano's sustain pedal lets it. The
    /// modulation wheel, 0 to 127, gives every note a vibrato, up to half a semitone either way.
    Sound Play(const Instrument& instrument, const std::vector<Note>& notes, size_t samples, bool pedalDown = false,
               int modulation = 0);

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth;
    int m_font = 0;
};

}  // namespace Content
