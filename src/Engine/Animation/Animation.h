#pragma once

namespace Engine {

/// For the frame loop, after the routines: tweens, falling bodies, animators and spring bones, in that order.
void StepAnimation();
/// For the frame loop, after the late updates.
void StepCameras();

}  // namespace Engine
