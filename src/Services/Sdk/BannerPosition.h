/*
 * Names the screen edges along which a banner can lie.
 */
#pragma once

enum class BannerPosition { BottomCenter, TopCenter };
