#pragma once

#include "Data/LookData.h"
#include "Engine/Core/Random.h"
#include "Framework/Core/TableManager.h"

/// The common body of the five look tables.
template <class Look, class Manager>
class LookTable : public ZorvikFramework::TableManager<Look, Manager> {
public:
    using Rows = std::vector<Look*>;

protected:
    Rows Locked() const {
        return this->Where([](const Look& look) { return !look.IsUnLock(); });
    }

    /// One of `locked` that was not yet offered as a level reward, or null.
    static Look* PickLevelReward(Rows locked) {
        std::erase_if(locked, [](const Look* look) { return look->IsShowLevelReward(); });
        return locked.empty() ? nullptr : locked[Engine::Random::Range(0, static_cast<int>(locked.size()))];
    }
};
