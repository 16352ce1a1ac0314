#pragma once

#include "Framework/Framework.h"

/// A fan, which throws the runner up to its sky line. Its trigger is a child.
class FanData : public Engine::Component {
public:
    int Index = 0;        // into the track's lists of fans
    float StartTime = 0;  // ms
};
