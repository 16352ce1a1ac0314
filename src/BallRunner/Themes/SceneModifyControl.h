#pragma once

#include "Framework/Framework.h"

namespace Engine {
struct Message;
}

/// Flashes a scene's road lines, boxes and sky lines when the colour message comes.
class SceneModifyControl : public Engine::Component {
public:
    using Objects = std::vector<Ref<Object>>;

    // The parents of the road lines, the boxes and the sky lines, which are known by their names.
    Objects linePath;
    Objects boxPath;
    Objects roadPath;

    static void Describe(Engine::Fields<SceneModifyControl>& fields);

    /// The message is a text, "COLOUR/SIDE": a colour from 0 to 3, and 0 for left, 1 for neither or 2 for right.
    void ChangeColor(const Engine::Message& message);
    void AddListener();
    void RemoveListener();

private:
    void OnCreate() override;

    void FlashSkyLines(int side);
    void FlashBoxes(int colorIndex);
    Engine::Routine FlashLines(int colorIndex);

    Objects m_lines;
    Objects m_boxes;
    Objects m_skyLines;
    int m_lastLineGroup = -1;
    bool m_boxPlayEnd = true;
};
