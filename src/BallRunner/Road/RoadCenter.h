#pragma once

inline constexpr int kLaneCount = 3;

/// The middle of a road's lanes, in half lanes from the left one.
enum class RoadCenter { Left, MiddleLeft, Middle, MiddleRight, Right };

constexpr float XOf(RoadCenter center) {
    return (static_cast<int>(center) - static_cast<int>(RoadCenter::Middle)) * 0.5f;
}

/// Lanes are one unit wide, and count from the left.
constexpr float XOfLane(int lane) {
    return lane - 1.0f;
}
