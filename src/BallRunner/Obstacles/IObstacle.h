#pragma once

#include "Framework/Framework.h"
#include "Track/RingData.h"

/// Something that a ring row has placed.
class IObstacle : public Engine::Component {
public:
    /// Only for one that has been given its row.
    const ::RingData& RingData() const { return *m_ringData; }

    void SetRingData(const ::RingData& row) {
        m_ringData = &row;
        OnSetRingData();
    }

private:
    virtual void OnSetRingData() {}

    const ::RingData* m_ringData = nullptr;
};
