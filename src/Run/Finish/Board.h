#pragma once

#include "Framework/Framework.h"

namespace Engine {
class TextMesh;
}

/// One numbered board of the score tower.
class Board : public Engine::Component {
public:
    Ref<Engine::TextMesh> TextMesh;

    static void Describe(Engine::Fields<Board>& fields);

    void SetScore(int score);
};
