#pragma once

#include "Framework/Core/ForTheApp.h"
#include "Framework/Framework.h"

/// The header-bidding SDK. The house is the only bidder, and it bids the revenue that it pays.
class BiddingSdk {
public:
    /// What the mediation SDK calls an attached response, and an attached error.
    static constexpr const char* kResponseKey = "bid_response";
    static constexpr const char* kErrorKey = "bid_error";

    struct Bid {
        bool Succeeded = false;
        std::string Text;  // the response, or the error
    };

    static void Initialize(std::string_view appId) { *s_isInitialized = !appId.empty(); }
    /// From now on bids are marked as tests, and offer nothing.
    static void EnableTesting() { *s_isTesting = true; }
    /// Asks for a banner or a video of that size; the answer comes on the next frame.
    static void Request(int width, int height, std::string_view slot, Callback<const Bid&> done);

private:
    static inline ForTheApp<bool> s_isInitialized;
    static inline ForTheApp<bool> s_isTesting;
};
