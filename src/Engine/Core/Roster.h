#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// The members that a system steps, in the order they joined. They may join and leave while it is being walked.
/// A component joins in `OnEnable` and leaves in `OnDisable`.
template <class T>
class Roster {
public:
    void Join(T& member) { m_members.push_back(&member); }

    void Leave(T& member) {
        // The newest tend to leave first.
        const auto found = std::find(m_members.rbegin(), m_members.rend(), &member);
        if (found != m_members.rend())
            Vacate(*found);
    }

    /// Visits those who were members when the walk began, and still are.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (m_walks == 0 && m_hasGaps) {
            std::erase(m_members, nullptr);
            m_hasGaps = false;
        }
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

    std::vector<T*> m_members;
    int m_walks = 0;
    bool m_hasGaps = false;
};

}  // namespace Engine
