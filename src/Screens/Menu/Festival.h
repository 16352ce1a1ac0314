#pragma once

#include "Framework/Framework.h"

namespace Engine {
class Image;
}

/// Two sets of fairy lights that take turns for as long as the song list or the results are open.
class Festival : public Engine::Component {
public:
    std::vector<Ref<Engine::Image>> FestivalLight;

    static void Describe(Engine::Fields<Festival>& fields);

private:
    void OnFirstFrame() override;
    Engine::Routine SwitchLight();
};
