#pragma once

#include "Framework/Framework.h"
#include "Track/NoteData.h"

#include <optional>

/// The developers' automatic steering: as each note row comes due, it heads for that row's best lane.
class AutoRunner {
public:
    void SetNotes(std::vector<NoteData> rows);
    void SteerBody(Object& body);
    void SteerSwing(Object& chair);
    /// For as long as the magnet lasts it only dodges.
    void NoteMagnetPickup();

private:
    /// What a row holds, each as a lane.
    struct Lanes {
        std::optional<int> Hair, Swing, Magnet, Clear;
    };

    /// Empty until the next row is due.
    Lanes TakeDueRow();

    std::vector<NoteData> m_rows;
    std::size_t m_nextRow = 0;
    double m_magnetEnd = 0;  // on the clock of the `Timer`
};
