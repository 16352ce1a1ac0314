/*
 * Records each opening of the rating prompt, then waits for an answer. Either grade ends later
 * automatic prompts, but only the top one goes on to `GlobalFunc::RateUs`; the close button
 * records no answer.
 */
#include "Screens/Menu/RateUsWnd.h"

#include "Data/DataManager.h"
#include "Engine/Core/Strings.h"
#include "Framework/App/GlobalFunc.h"

void RateUsWnd::OnOpen() {
    WinStyle += WindowStyle::KeepOriginal;
    OnClick("CloseBtn", [this] { Close(); });
    OnClick("LowGrade", [this] { Answer(false); });
    OnClick("TopScore", [this] { Answer(true); });
    CalCulateOpenTimes();
    ++DataManager::OpenRateUsWndTimes;
}

void RateUsWnd::Answer(bool isTopScore) {
    DataManager::IsCanPopRateUs = false;
    if (isTopScore)
        GlobalFunc::RateUs();
    Close();
}

// The record reads date, "#", count. A count of 4 becomes 5 beside today's date; a missing or
// unreadable count is taken as 0 and becomes 1.
void RateUsWnd::CalCulateOpenTimes() {
    const std::vector<std::string> record = Engine::Split(DataManager::PopRateUsDateAndTimes.Get(), '#');
    const long long count = record.size() < 2 ? 0 : Engine::Parse<int>(record[1]).value_or(0);
    DataManager::PopRateUsDateAndTimes = fmt::format("{}#{}", Engine::DateTime::Now().ToShortDateString(), count + 1);
    ++DataManager::ThisLaunch->PopRateUsTimesDuringThisRunning;
}
