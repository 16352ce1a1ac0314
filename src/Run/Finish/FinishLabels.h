#pragma once

#include "Framework/Framework.h"

/// The 3D text at the top of the finish.
class FinishMax : public Engine::Component {
private:
    void OnFirstFrame() override;
};

/// The 3D text for those who get no further than its foot.
class FinishToshort : public Engine::Component {
private:
    void OnFirstFrame() override;
};
