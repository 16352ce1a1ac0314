#pragma once

/// The timed power-ups.
enum class EItemAcitveType { DoubleHair, Magnet, ScrollMulticolor };
