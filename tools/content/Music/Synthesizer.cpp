#include "content/Music/Synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace Content {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kKitBank = 128;
constexpr int kSustainPedal = 64;    // the controller, fully down from 64
constexpr int kModulationWheel = 1;  // the sound font's vibrato, deeper as it rises

struct KeyEvent {
    size_t Sample;
    int Velocity;  // 0 lets the key go
    int Pitch;

    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> KeyEvents(std::vector<Note> notes, bool letRing) {
    // A key struck again while it is still held is let go just before it is struck again: let go where the earlier
    // note ends, it would stop the new one there.
    std::ranges::sort(notes, {}, [](const Note& note) { return std::pair(note.Pitch, note.Start); });
    for (size_t next = 1; next < notes.size(); ++next)
        if (Note& held = notes[next - 1]; held.Pitch == notes[next].Pitch)
            held.End = std::min(held.End, notes[next].Start);
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        events.push_back({SamplesIn(note.Start), note.Velocity, note.Pitch});
        if (!letRing)
            events.push_back({SamplesIn(note.End), 0, note.Pitch});
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

Synthesizer::Synthesizer()
    : m_settings(new_fluid_settings(), delete_fluid_settings), m_synth(nullptr, delete_fluid_synth) {
    fluid_settings_setnum(m_settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(m_settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* setting : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
        fluid_settings_setint(m_settings.get(), setting, 0);
    static std::mutex starting;  // the library sets up its shared tables without a lock
    const std::scoped_lock lock(starting);
    m_synth.reset(new_fluid_synth(m_settings.get()));
    m_font = fluid_synth_sfload(m_synth.get(), kSoundFont, 0);
    if (m_font == FLUID_FAILED)
        throw std::runtime_error(std::string("cannot load ") + kSoundFont + ": install fluid-soundfont-gm");
}

Sound Synthesizer::Play(const Instrument& instrument, const std::vector<Note>& notes, size_t samples, bool pedalDown,
                        int modulation) {
    fluid_synth_t* synth = m_synth.get();
    if (fluid_synth_program_select(synth, 0, m_font, instrument.IsKit ? kKitBank : 0, instrument.Program) != FLUID_OK)
        throw std::runtime_error("the sound font has no program " + std::to_string(instrument.Program));
    fluid_synth_cc(synth, 0, kSustainPedal, pedalDown ? 127 : 0);
    fluid_synth_cc(synth, 0, kModulationWheel, modulation);
    Sound sound(samples, glm::vec2(0));
    size_t done = 0;
    const auto renderUpTo = [&](size_t sample) {
        if (sample = std::min(sample, samples); sample > done) {
            fluid_synth_write_float(synth, static_cast<int>(sample - done), &sound[done], 0, 2, &sound[done], 1, 2);
            done = sample;
        }
    };
    for (const KeyEvent& event : KeyEvents(notes, instrument.IsKit)) {
        renderUpTo(event.Sample);
        fluid_synth_noteon(synth, 0, event.Pitch, event.Velocity);
    }
    renderUpTo(samples);

    // Whatever still sounds must not leak into the next voice.
    std::array<glm::vec2, 256> discarded;
    fluid_synth_all_sounds_off(synth, 0);
    fluid_synth_write_float(synth, discarded.size(), discarded.data(), 0, 2, discarded.data(), 1, 2);
    return sound;
}

}  // namespace Content
