#pragma once

#include "Framework/Core/TableManager.h"

/// A level of the spiral finish stair and the score that reaches it.
struct FinishScoreData {
    int step = 0;
    int score = 0;

    static void Describe(ZorvikFramework::TableColumns<FinishScoreData>& columns) {
        columns.Add("step", &FinishScoreData::step).Add("score", &FinishScoreData::score);
    }
    int Key() const { return step; }
};

/// The finish score table, in ascending order of score.
class FinishScoreDataManager : public ZorvikFramework::TableManager<FinishScoreData, FinishScoreDataManager> {
public:
    static std::string TableName() { return "FinishScore"; }

    /// The highest level that the score reaches; the first level for a score that reaches none.
    int GetStep(int score) const {
        const Rows reached = Where([score](const FinishScoreData& row) { return row.score <= score; });
        return (reached.empty() ? GetAllItem().at(0) : reached.back())->step;
    }
};
