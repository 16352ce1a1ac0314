#pragma once

#include "Engine/Core/Math.h"

#include <vector>

class Player;
class PlayerController;

namespace Playtest {

/// Plays the run by looking at what lies ahead of the runner and dragging the pointer, as a good player would.
class Bot {
public:
    /// Queues the pointer input of the coming frame.
    void Play(float frameSeconds);
    /// True if the pointer was down.
    bool LetGo();

private:
    /// Something to run into, or to keep away from when its worth is negative.
    struct Sight {
        float Left = 0;
        float Right = 0;
        float Distance = 0;
        float Worth = 0;
    };

    static std::vector<Sight> LookAhead(const PlayerController& runner);
    static float Appeal(float x, const std::vector<Sight>& sights);
    static float ChooseX(const PlayerController& runner, float currentX);
    /// By the rings ahead, which tell all that the picture does.
    static float ChooseX(const Player& ball, float currentX);
    void PlayBall(const Player& ball, float frameSeconds);
    void Drag(float shareOfScreen);

    bool m_isHolding = false;
    float m_pointerX = 0;  // as a fraction of the screen
};

}  // namespace Playtest
