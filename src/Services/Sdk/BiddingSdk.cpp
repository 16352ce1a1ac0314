/*
 * Answers a bid request from the deployment's settings, once initialized with an app id and given
 * a slot.
 */
#include "Services/Sdk/BiddingSdk.h"

#include "Engine/Core/Jobs.h"
#include "Engine/Host/Deployment.h"

void BiddingSdk::Request(int width, int height, std::string_view slot, Callback<const Bid&> done) {
    Bid bid{false, "no bid"};
    if (*s_isInitialized && !slot.empty() && Engine::Deployment::Flag("HouseAdFill"))
        bid = {true, fmt::format("{}x{} for {} USD", width, height, Engine::Deployment::Number("HouseAdRevenue"))};
    if (bid.Succeeded && *s_isTesting)
        bid.Text = fmt::format("{}x{} test bid", width, height);
    // Captures the bid by copy, as the local is gone when the job runs.
    Engine::Jobs::Post(Owner::App(), [done, bid] { done(bid); });
}
