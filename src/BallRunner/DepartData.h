#pragma once

#include "Framework/Framework.h"

#include <vector>

class Depart;

/// The units of a run's splitting walls, in the order in which the ball comes to them.
class DepartData {
public:
    void AddDepart(Ref<Depart> depart) { m_departList.push_back(std::move(depart)); }
    /// Parts the first unit that has not been parted yet, if there is one.
    void SplitNext();
    void EndGame() { *this = {}; }

private:
    std::vector<Ref<Depart>> m_departList;
    std::size_t m_currentIndex = 0;
};
