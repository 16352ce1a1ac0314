#pragma once

#include "content/Music/Score.h"
#include "content/Music/Sound.h"

namespace Content {

/// Plays, mixes and masters a score: each voice at its written level, the whole at the score's loudness, no clipping.
Sound Record(const Score& score);

}  // namespace Content
