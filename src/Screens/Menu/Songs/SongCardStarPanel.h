#pragma once

#include "Framework/Framework.h"

/// The stars that a song has earned.
class SongCardStarPanel : public Engine::Component {
public:
    static void Describe(Engine::Fields<SongCardStarPanel>& fields);

    void SetStarNum(int num);

private:
    std::vector<Ref<Object>> m_starEnableArr;
};
