#pragma once

#include <unordered_map>
#include <vector>

namespace Engine {

/// The members that a system steps, in the order they joined. They may join and leave while it is being walked.
/// A component joins in `OnEnable` and leaves in `OnDisable`.
template <class T>
class Roster {
public:
    void Join(T& member) {
        m_places[&member] = m_members.size();
        m_members.push_back(&member);
    }

    void Leave(T& member) {
        if (const auto place = m_places.extract(&member))
            Vacate(m_members[place.mapped()]);
    }

    /// Visits those who were members when the walk began, and still are.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (m_walks == 0 && m_hasGaps)
            CloseGaps();
        const Walk walk(m_walks);
        for (std::size_t i = 0, count = m_members.size(); i < count; ++i) {
            if (T* member = m_members[i])
                visit(*member);
        }
    }

private:
    struct Walk {
        explicit Walk(int& walks) : Count(++walks) {}
        ~Walk() { --Count; }
        int& Count;
    };

    void Vacate(T*& place) {
        place = nullptr;
        m_hasGaps = true;
        while (m_walks == 0 && !m_members.empty() && !m_members.back())
            m_members.pop_back();
    }

    void CloseGaps() {
        std::erase(m_members, nullptr);
        for (std::size_t i = 0; i < m_members.size(); ++i)
            m_places[m_members[i]] = i;
        m_hasGaps = false;
    }

    std::vector<T*> m_members;
    std::unordered_map<const T*, std::size_t> m_places;  // merging a long road takes many thousands out at once
    int m_walks = 0;
    bool m_hasGaps = false;
};

}  // namespace Engine
