#pragma once

/// The word that greets a pickup.
enum class AttackType { Miss, Perfect, MARVELOUS, EXCELLENT, GOOD };
