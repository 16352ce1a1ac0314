#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// How far along a motion is at time `t` from 0 to 1: exactly 0 and 1 at the ends, though it may overshoot between.
float Eased(Ease ease, float t);

/// The share of the way to its goal that a damped follower covers in `seconds`. After `lag` seconds, 1 % is left.
float DampedShare(float lag, float seconds);

/// One step of a critically damped turn along the shorter arc. `velocity` carries over from step to step.
float SmoothDampAngle(float degrees, float goal, float& velocity, float smoothTime, float seconds);

}  // namespace Engine
