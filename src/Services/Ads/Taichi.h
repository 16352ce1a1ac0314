#pragma once

#include "Engine/Storage/Stored.h"
#include "Framework/Core/MonoSingleton.h"

/// Turns the revenue of paid impressions, in US dollars, into the events that ad buyers optimise on.
class Taichi : public MonoSingleton<Taichi> {
public:
    /// For each country, the day's revenue that puts a player in its top 10, 20, 30, 40 and 50 percent.
    using Thresholds = std::map<std::string, std::vector<double>>;

    /// Takes the thresholds from the settings store, which the package's copy seeds.
    void InitTaichi();
    void StartUpdateRevenueJson();
    /// Stores the table at that address and hands it over, unless it is unsound or empty.
    void FetchThresholds(const std::string& url, Callback<const Thresholds&> onFetched);
    /// None unless the text is an object of arrays of decimals.
    static std::optional<Thresholds> ToDouble(std::string_view json);

    /// Feeds the two running totals, which report and start again at 0.01 and at 0.05.
    void ImpressionSuccessRevenue001Event(double revenue);
    /// Reports the impression, and at most one of the day's milestones.
    void ImpressionSuccessEvent(double revenue);

private:
    static constexpr int kLowestMilestone = 4;

    void ResetDayValue();
    void CheckMilestone(const std::vector<double>& thresholds);

    Thresholds m_thresholds{
        {"US", {0.305, 0.193, 0.136, 0.1, 0.073}},
        {"VN", {0.049, 0.03, 0.02, 0.015, 0.011}},
        {"RU", {0.053, 0.033, 0.023, 0.017, 0.012}},
    };
    Engine::Stored<std::string> m_tableText{"Taichi_Json_Data"};
    Engine::Stored<Engine::DateTime> m_lastRevDate{"lastRevDate", {2000, 1, 1}};
    Engine::Stored<int> m_upRevenueIndex{"UpRevenueIndex", kLowestMilestone};  // the next milestone; -1 after the last
    Engine::Stored<double> m_totalRevenue{"totalRevenue"};                     // today's
    Engine::Stored<double> m_total001{"Total_Ads_Revenue"};
    Engine::Stored<double> m_total005{"Total_Ads_Revenue005"};
};
