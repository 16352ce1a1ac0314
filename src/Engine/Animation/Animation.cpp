/*
 * Fixes the order in which the animation systems advance within a frame, and gives the cameras a
 * separate step of their own.
 */
#include "Engine/Animation/Animation.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/CameraDirector.h"
#include "Engine/Animation/SpringBone.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

void StepAnimation() {
    StepTweens();
    Rigidbody::SettleAll();
    Animator::StepAll();
    SpringBone::StepAll();
}

void StepCameras() {
    CameraDirector::StepAll();
}

}  // namespace Engine
