/*
 * Binds the column names of ring rows to their fields. The fields that are set while the road is
 * built have no column, so they keep their defaults after parsing.
 */
#include "Track/RingData.h"

void RingData::Describe(ZorvikFramework::TableColumns<RingData>& columns) {
    columns.Add("Type", &RingData::Type)
        .Add("Description", &RingData::Description)
        .Add("Index", &RingData::Index)
        .Add("Action", &RingData::Action)
        .Add("Sound", &RingData::Sound)
        .Add("Volumn", &RingData::Volumn)
        .Add("Line1", &RingData::Line1)
        .Add("Line2", &RingData::Line2)
        .Add("Line3", &RingData::Line3)
        .Add("Line0", &RingData::Line0)
        .Add("Path", &RingData::Path)
        .Add("StartTime", &RingData::StartTime)
        .Add("EndTime", &RingData::EndTime);
}
