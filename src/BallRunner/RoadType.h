#pragma once

/// The kinds of road that the ball rolls on.
enum class RoadType { Normal = 3, Normal2 = 4, End = 999 };
