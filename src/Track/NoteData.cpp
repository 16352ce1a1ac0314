/*
 * Binds each column name of a note file to the field that takes its value.
 */
#include "Track/NoteData.h"

// `NoteReader` also tells song texts apart by name: one with a "Path" column and no "Line" column
// is read as ring rows, so "Line" must stay the name of the lanes' column.
void NoteData::Describe(ZorvikFramework::TableColumns<NoteData>& columns) {
    columns.Add("StartTime", &NoteData::StartTime)
        .Add("HairColor", &NoteData::HairColor)
        .Add("LineType", &NoteData::LineType)
        .Add("Line", &NoteData::Line)
        .Add("movable", &NoteData::movable)
        .Add("progress", &NoteData::progress)
        .Add("Stair", &NoteData::Stair)
        .Add("door", &NoteData::door)
        .Add("decorate", &NoteData::decorate)
        .Add("SkyLine", &NoteData::SkyLine)
        .Add("WingId", &NoteData::WingId)
        .Add("Type", &NoteData::Type)
        .Add("IsStart", &NoteData::IsStart)
        .Add("AIHairColor", &NoteData::AIHairColor)
        .Add("EffectType", &NoteData::EffectType)
        .Add("SoundEffect", &NoteData::SoundEffect)
        .Add("Line1", &NoteData::Line1)
        .Add("Line2", &NoteData::Line2)
        .Add("Line3", &NoteData::Line3)
        .Add("Line4", &NoteData::Line4);
}
