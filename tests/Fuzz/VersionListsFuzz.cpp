// The hot update's lists: the one that names every group, and each group's list, as published and as cached.

#include "Framework/Resources/ResPath.h"
#include "Framework/Resources/VersionLists.h"
#include "Fuzz/Fuzz.h"

#include <algorithm>
#include <cstdlib>

using namespace ZorvikFramework;

namespace {

/// What a list names is downloaded and written below the cache, so nothing it keeps may lead out of there.
void MustStayInside(const std::optional<GroupList>& list) {
    if (list && !std::ranges::all_of(list->Rows, [](const GroupList::Row& row) { return ResPath::IsSafe(row.Name); }))
        std::abort();
}

}  // namespace

FUZZ_TARGET(VersionLists) {
    const std::string_view text = Fuzz::Text(data, size);
    if (const auto groups = AllGroupsList::Parse(text)) {
        const auto isInside = [](const AllGroupsList::Row& row) { return ResPath::IsSafe(row.Path + row.Name); };
        if (!std::ranges::all_of(groups->Rows, isInside))
            std::abort();
        // The cache writes the list back, and must read what it wrote.
        const auto again = AllGroupsList::Parse(groups->ToString());
        if (!again || again->Rows.size() != groups->Rows.size())
            std::abort();
    }
    MustStayInside(GroupList::Parse(text, GroupList::Copy::Published));
    MustStayInside(GroupList::Parse(text, GroupList::Copy::Cached));
    return 0;
}
