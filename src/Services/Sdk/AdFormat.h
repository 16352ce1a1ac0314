/*
 * Names the ad formats; mediation remembers one for each unit.
 */
#pragma once

enum class AdFormat { Rewarded, Interstitial, AppOpen, Banner };
