#pragma once

#include "content/Music/Score.h"
#include "content/Tracks/NoteFile.h"

namespace Content {

/// Turns the paths and events beside a song's bars into note rows. Every pickup falls on a note of the melody, and a
/// track that the game could not build, or a player could not follow, fails with the bar that is to blame.
NoteRows LayOutTrack(const Score& score);

}  // namespace Content
