/*
 * Steers the runner or the swing from the note rows. Both steering methods take rows through
 * TakeDueRow, which advances one shared position, so a row taken by one is gone for the other.
 */
#include "Run/AutoRunner.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Strings.h"
#include "Framework/Core/Timer.h"
#include "Run/GameController.h"
#include "Track/EItemType.h"

namespace {

constexpr int kMiddleLane = 2;
constexpr float kMoveSeconds = 0.3f;
constexpr float kMagnetSeconds = 4.6f;
constexpr float kSwingDegreesPerLane = 15.5f;

}  // namespace

void AutoRunner::SetNotes(std::vector<NoteData> rows) {
    m_rows = std::move(rows);
    m_nextRow = 0;
}

// During the magnet only the clear lane counts. Otherwise a magnet beats hair, and hair beats a
// swing; a magnet or swing in lane 0 is passed over.
void AutoRunner::SteerBody(Object& body) {
    const Lanes row = TakeDueRow();
    std::optional<int> lane = row.Hair;
    if (Timer::Instance().Now() < m_magnetEnd)
        lane = row.Clear;
    else if (row.Magnet >= 1)
        lane = row.Magnet;
    else if (!row.Hair && row.Swing >= 1)
        lane = row.Swing;

    if (lane)
        Engine::Tween::LocalMoveX(body, *lane - kMiddleLane, kMoveSeconds);
}

void AutoRunner::SteerSwing(Object& chair) {
    if (const std::optional<int> lane = TakeDueRow().Hair) {
        const Vec3 angles = chair.LocalEuler();
        // Lane 4 is two lanes from the middle and gives 31 degrees; lane 0 gives -31.
        const float tilt = (*lane - kMiddleLane) * kSwingDegreesPerLane;
        Engine::Tween::LocalRotate(chair, {tilt, angles.y, angles.z}, kMoveSeconds);
    }
}

void AutoRunner::NoteMagnetPickup() {
    m_magnetEnd = Timer::Instance().Now() + kMagnetSeconds;
}

AutoRunner::Lanes AutoRunner::TakeDueRow() {
    // The timer is in seconds and StartTime in milliseconds: a row at 12500 is due at 12.5. Each
    // call takes one row at most, so overdue rows follow one by one.
    if (m_nextRow >= m_rows.size() || GameController::Instance->GameTimer * 1000 < m_rows[m_nextRow].StartTime)
        return {};

    Lanes lanes;
    const std::vector<std::string> codes = Engine::Split(m_rows[m_nextRow++].Line, ',');
    for (int lane = 0; lane < std::ssize(codes); ++lane) {
        // An unreadable code counts as 0. When a kind appears twice in a row, the later lane wins.
        switch (static_cast<EItemType>(Engine::Parse<int>(codes[lane]).value_or(0))) {
        case EItemType::Hair: lanes.Hair = lane; break;
        case EItemType::LargeSwing: lanes.Swing = lane; break;
        case EItemType::Magnet: lanes.Magnet = lane; break;
        case EItemType::Gear: lanes.Clear = lane == kMiddleLane ? 3 : kMiddleLane; break;
        // Half gears in lanes 1, 2 and 3 send the runner to lanes 3, 0 and 1; in an outer lane
        // they change nothing.
        case EItemType::Gear_Half:
            if (lane >= 1 && lane <= 3)
                lanes.Clear = std::array{3, 0, 1}[lane - 1];
            break;
        default: break;
        }
    }
    return lanes;
}
