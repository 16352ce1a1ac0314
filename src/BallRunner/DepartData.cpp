/*
 * Walks the list once with an index that moves on past an emptied entry too.
 */
#include "BallRunner/DepartData.h"

#include "BallRunner/Obstacles/Depart.h"

void DepartData::SplitNext() {
    if (m_currentIndex >= m_departList.size())
        return;
    if (const Ref<Depart> depart = m_departList[m_currentIndex++])
        depart->StartSplit();
}
