#pragma once

#include "Framework/Core/TableManager.h"
#include "Track/NoteData.h"

#include <stdexcept>

/// The table manager of note rows, which has no table: a song's rows are read from its own text (see `NoteReader`).
class NoteDataManager : public ZorvikFramework::TableManager<NoteData, NoteDataManager> {
public:
    static std::string TableName() { throw std::logic_error("not implemented: note rows are read from a song's text"); }
};
