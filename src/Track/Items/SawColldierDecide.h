#pragma once

#include "Framework/Framework.h"

/// Makes a trigger cut: the hair from the bone it touches, or all of it when it touches the runner herself.
class SawColldierDecide : public Engine::Component {
public:
    void OnContactBegin(Engine::Collider& other) override;
    /// Shrinks a bone and its line of first children to nothing, whatever length the hair keeps count of.
    static void CutAllChildHair(Object& bone);

private:
    static void CutAtBone(Object& bone);
    static void CutAll(Object& body);
    static void Snip();
    static void ShowSnippets(Vec3 position);
};
