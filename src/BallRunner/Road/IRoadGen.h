#pragma once

#include "BallRunner/Road/IRoad.h"
#include "Track/RingData.h"

#include <span>

/// Builds one road from one segment of ring rows.
class IRoadGen {
public:
    /// `above` is the road that was built before this one; the first has none.
    IRoadGen(std::span<RingData> rows, Object& parent, int number, Ref<IRoad> above)
        : m_rows(rows), m_parent(parent), m_number(number), m_above(std::move(above)) {}
    virtual ~IRoadGen() = default;

    virtual void Generate() = 0;
    Ref<IRoad> Road() const { return m_road; }

protected:
    std::span<RingData> m_rows;
    Object& m_parent;
    int m_number;
    Ref<IRoad> m_above;
    Ref<IRoad> m_road;
};
