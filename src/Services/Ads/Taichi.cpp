/*
 * Turns ad revenue into analytics events along two separate paths: running totals that report on
 * reaching a step, and a daily total checked against the thresholds of the player's country. The
 * thresholds begin as the built-in table, are replaced by the stored one in InitTaichi, and can be
 * replaced again by a download whose text is kept for later launches. The totals and the milestone
 * index are stored values, so they carry over between launches.
 */
#include "Services/Ads/Taichi.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Package.h"
#include "Engine/Host/Deployment.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/Utils.h"
#include "Services/Analytics/AnalyticDataHelper.h"
#include "Services/Analytics/AnalyticHelper.h"
#include "Services/Analytics/CloudSdkMgr.h"
#include "Services/Platform/Fetch.h"
#include "Services/Sdk/CloudSdk.h"
#include "Services/Sdk/SocialSdk.h"

namespace {

// The steps are single-precision numbers, as the reports have always counted them.
constexpr double kSmallStep = 0.01f;
// Widened to double, 0.01f lies just under 0.01 and 0.05f just over 0.05, so a total of exactly
// 0.05 does not yet reach this step.
constexpr double kLargeStep = 0.05f;
constexpr double kImplausibleTotal = 4;

EventMap Dollars(double value) {
    return {{CloudSdk::kValue, value}, {CloudSdk::kCurrency, "USD"}};
}

/// Adds to a running total. One that reaches its step is given back, and starts again from 0.
std::optional<double> Accumulate(Engine::Stored<double>& stored, double revenue, double step) {
    // The whole total is handed back and no excess is carried over: 0.004 stored plus 0.007 gives
    // 0.011 against the small step, and the store returns to 0.
    const double total = stored + revenue;
    stored = total >= step ? 0.0 : total;
    return total >= step ? std::optional(total) : std::nullopt;
}

}  // namespace

void Taichi::InitTaichi() {
    if (m_tableText.Get().empty())
        m_tableText = Engine::Package::Read("LocalData/Taichi.json").value_or("");
    // A readable table replaces the whole map, not single countries. An unreadable one leaves the
    // built-in values in force.
    if (auto thresholds = ToDouble(m_tableText.Get()))
        m_thresholds = std::move(*thresholds);
    else
        GameLog::Error("(Taichi) The stored thresholds cannot be read");
}

void Taichi::StartUpdateRevenueJson() {
    FetchThresholds(Engine::Deployment::Text("RevenueTableUrl"),
                    {this, [this](const Thresholds& fetched) { m_thresholds = fetched; }});
}

void Taichi::FetchThresholds(const std::string& url, Callback<const Thresholds&> onFetched) {
    Fetch(this, url, [this, onFetched](const Engine::HttpRequest& request) {
        if (request.Failed())
            return;
        auto thresholds = ToDouble(request.Body());
        if (!thresholds)
            return GameLog::Error("Error getting response {:.200}", request.Body());
        // An empty table is dropped here, so neither the stored text nor the thresholds in use are
        // lost to it.
        if (!thresholds->empty()) {
            m_tableText = request.Body();
            onFetched(*thresholds);
        }
    });
}

std::optional<Taichi::Thresholds> Taichi::ToDouble(std::string_view json) {
    const auto table = Engine::Json::Parse(json);
    if (!table || !table->IsObject())
        return std::nullopt;

    Thresholds thresholds;
    for (const auto& [country, list] : table->Members()) {
        // One bad entry rejects the whole table. An empty array passes, and gives its country a
        // list that CheckMilestone never reports on.
        if (!list.IsArray() || !std::ranges::all_of(list.Items(), &Engine::Json::IsDecimal))
            return std::nullopt;
        std::ranges::transform(list.Items(), std::back_inserter(thresholds[country]), &Engine::Json::AsDouble);
    }
    return thresholds;
}

void Taichi::ImpressionSuccessRevenue001Event(double revenue) {
    if (const auto total = Accumulate(m_total001, revenue, kSmallStep)) {
        if (*total < kImplausibleTotal)
            CloudSdkMgr::LogEvent("Total_Ads_Revenue_001", Dollars(*total));
        else
            AnalyticDataHelper::Track("tachi_error", {{"value", *total}});
    }
    // From 4 dollars up this total is dropped without an event, though Accumulate has already set
    // it back to 0.
    if (const auto total = Accumulate(m_total005, revenue, kLargeStep); total && *total < kImplausibleTotal) {
        CloudSdkMgr::LogEvent("Total_Ads_Revenue_005", Dollars(*total));
        AnalyticHelper::SendAttribution("Total_Ads_Revenue_005", {});
    }
}

void Taichi::ImpressionSuccessEvent(double revenue) {
    const std::string country = GlobalFunc::GetCountryCode();
    CloudSdkMgr::LogEvent("Ad_Impression_Revenue", Dollars(revenue));
    CloudSdkMgr::LogEvent("ad_impression", Dollars(revenue));
    AnalyticHelper::FireEvent("Ad_Impression_Revenue_IS", Dollars(revenue));

    const auto thresholds = m_thresholds.find(country);
    if (thresholds == m_thresholds.end())
        return GameLog::Debug("(Taichi) No thresholds for '{}'", country);
    // Must come before the addition, or this impression would be counted into the old day and then
    // wiped.
    ResetDayValue();
    m_totalRevenue += revenue;
    CheckMilestone(thresholds->second);
}

void Taichi::ResetDayValue() {
    const auto now = Engine::DateTime::Now();
    if (!Utils::IsNewerDay(now, m_lastRevDate))
        return;
    m_totalRevenue = 0.0;
    m_upRevenueIndex = kLowestMilestone;
    m_lastRevDate = now;
}

void Taichi::CheckMilestone(const std::vector<double>& thresholds) {
    const int index = m_upRevenueIndex;
    // With the US list and the index at 4, a day's total of 0.08 exceeds 0.073 and reports
    // Top50Percent; the next goal is then 0.1 at index 3. A total equal to the threshold is not
    // enough. At index 4, a list of fewer than five values reports nothing.
    if (index < 0 || index >= std::ssize(thresholds) || m_totalRevenue <= thresholds[index])
        return;

    const std::string name = fmt::format("AdLTV_OneDay_Top{}Percent", index * 10 + 10);
    AnalyticHelper::FireEvent(name, Dollars(m_totalRevenue), true, true);
    // Only one step is taken per impression, so a single large revenue reaches the higher
    // milestones over the impressions that follow.
    --m_upRevenueIndex;
    SocialSdk::LogAppEvent(name);
}
