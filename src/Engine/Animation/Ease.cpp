/*
 * Shapes the course of a motion over time. The sine, quadratic, cubic and back curves are written
 * as ease-ins, from which Out and InOut derive the rest. The two damping functions give the same
 * result for one long step as for several short ones, as long as the goal stands still.
 */
#include "Engine/Animation/Ease.h"

#include "Engine/Core/Math.h"

namespace Engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;  // goes 10 % too far
constexpr float kElasticPeriod = 0.3f;

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    // Negative until t is about 0.63, which is the swing backwards before the run.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float Out(float (*in)(float), float t) {
    // Turns the curve end for end: Quad gives 0.0625 at 0.25, and its Out gives 1 - 0.5625 =
    // 0.4375.
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// A drop and three rebounds, each half as long as the one before.
float Bounce(float t) {
    // The drop takes 1 and the rebounds 1, 0.5 and 0.25, which makes 2.75 in all.
    float time = t * 2.75f;
    if (time < 1)
        return time * time;
    time -= 1;
    float length = 1;
    for (; time > length && length > 0.25f; length /= 2)
        time -= length;
    return 1 - time * (length - time);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1)
        return Clamp01(t);

    // clang-format off
    switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InSine:     return Sine(t);
    case Ease::OutSine:    return Out(Sine, t);
    case Ease::InOutSine:  return InOut(Sine, t);
    case Ease::InQuad:     return Quad(t);
    case Ease::OutQuad:    return Out(Quad, t);
    case Ease::InOutQuad:  return InOut(Quad, t);
    case Ease::InCubic:    return Cubic(t);
    case Ease::OutCubic:   return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack:     return Back(t);
    case Ease::OutBack:    return Out(Back, t);
    // Close to the end, a swing of up to 0.1 % is left; the check at the top makes the end exact.
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kElasticPeriod);
    case Ease::OutBounce:  return Bounce(t);
    }
    // clang-format on
    return t;
}

float DampedShare(float lag, float seconds) {
    // Half the lag leaves 10 %, so the share is 0.9.
    return lag > 0 ? 1 - std::pow(0.01f, seconds / lag) : 1;
}

float SmoothDampAngle(float degrees, float goal, float& velocity, float smoothTime, float seconds) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float error = DeltaAngle(goal, degrees);
    const float rush = (velocity + stiffness * error) * seconds;
    const float decay = std::exp(-stiffness * seconds);
    velocity = (velocity - stiffness * rush) * decay;
    // Subtracting the error gives the goal on the nearest turn: from 350 towards 10 the angle runs
    // on to 370 and does not jump back.
    return degrees - error + (error + rush) * decay;
}

}  // namespace Engine
