/*
 * Gives its object the place and rotation of the foremost virtual camera, and the camera there its
 * field of view. Step advances the shot before comparing it with the last one, so that CutTo
 * measures the offset from where the shot now is. A shrinking share of that offset is then added
 * to the shot. While there is no shot, the view stays as it was.
 */
#include "Engine/Animation/CameraDirector.h"

#include "Engine/Animation/Ease.h"
#include "Engine/Animation/VirtualCamera.h"
#include "Engine/Core/Roster.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(CameraDirector);

namespace {

constexpr float kFarthestBlend = 25;  // shots further apart show different places, and are cut

Roster<CameraDirector>& Directors() {
    static Roster<CameraDirector> directors;
    return directors;
}

}  // namespace

void CameraDirector::Describe(Fields<CameraDirector>& fields) {
    fields.Add("NarrowestAspect", &CameraDirector::NarrowestAspect);
}

void CameraDirector::StepAll() {
    Directors().ForEach([](CameraDirector& director) { Guard([&] { director.Step(Time::Delta()); }); });
}

void CameraDirector::OnEnable() {
    Directors().Join(*this);
}

void CameraDirector::OnDisable() {
    Directors().Leave(*this);
    // With no earlier shot, the first one after enabling is cut to and not blended.
    m_shot = nullptr;
}

void CameraDirector::Step(float seconds) {
    VirtualCamera* shot = VirtualCamera::Foremost();
    if (!shot)
        return;
    shot->Step(seconds);
    if (shot != m_shot.Get())
        CutTo(*shot);

    m_blendLeft -= seconds;
    // The share falls from 1, the picture at the cut, to 0, the new shot alone.
    const float share = m_blendLeft > 0 ? Eased(Ease::InOutSine, m_blendLeft / m_blendSeconds) : 0;
    m_shown = {shot->Self().Position() + m_blendOffset.Position * share,
               glm::slerp(Quat(), m_blendOffset.Rotation, share) * shot->Self().Rotation(),
               shot->FieldOfView + m_blendOffset.FieldOfView * share};

    Self().SetPosition(m_shown.Position);
    Self().SetRotation(m_shown.Rotation);
    if (const Ref<Camera> camera = Self().Get<Camera>()) {
        // With a NarrowestAspect of 0.75, a screen of 900 by 1600 gives 0.75 * 1600 / 900 = 1.33.
        // It scales the tangent of half the angle, which is what the picture's height is
        // proportional to.
        const float stretch = std::max(NarrowestAspect * Screen::Height() / Screen::Width(), 1.0f);
        camera->FieldOfView = 2 * glm::degrees(std::atan(stretch * std::tan(glm::radians(m_shown.FieldOfView) / 2)));
        camera->Near = shot->NearClip;
    }
}

void CameraDirector::CutTo(VirtualCamera& shot) {
    // m_shown still holds the previous frame's picture, so a cut during a blend goes on from the
    // view halfway.
    m_blendOffset = {m_shown.Position - shot.Self().Position(),
                     m_shown.Rotation * glm::conjugate(shot.Self().Rotation()), m_shown.FieldOfView - shot.FieldOfView};
    const bool blends = m_shot && glm::length(m_blendOffset.Position) < kFarthestBlend;
    m_blendSeconds = m_blendLeft = blends ? shot.BlendSeconds : 0;
    m_shot = shot;
}

}  // namespace Engine
