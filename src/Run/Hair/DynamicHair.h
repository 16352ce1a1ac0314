#pragma once

#include "Framework/Framework.h"

#include <vector>

namespace Engine {
class SpringBone;
}

/// One chain of hair, on its first bone. That one always shows; each segment of length is one more.
/// A bone's first child is the next bone, and its second holds its ornaments; that holder is off on the bones that
/// take none.
class DynamicHair : public Engine::Component {
public:
    static bool IsBone(const Object& object) { return object.Name().find("Bone") != std::string::npos; }

    int GetCurrentLength() const { return m_length; }
    const std::vector<Ref<Object>>& GetExistHairObject() const { return m_bones; }
    Engine::SpringBone& Spring() const;

    void AddHair(int count);
    void CutHair(int count);
    void ExecuteAddHair() { AddHair(1); }
    void ExecuteCutHair() { CutHair(1); }
    void SetHairLengthToZero() { m_length = 0; }

    /// Cuts all of the runner's hair beyond that bone, if this is the chain that saws meet.
    void HideAllChild(const Object& bone);
    void HideAllChild();

private:
    void OnLoaded() override;

    bool IsColliderNode() const;
    void MakeRoomInPicture() const;

    std::vector<Ref<Object>> m_bones;
    int m_length = 0;
};
