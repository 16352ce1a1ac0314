// The hot update's lists: the one that names every group, and each group's list, as published and as cached.

#include "Framework/Resources/VersionLists.h"
#include "Fuzz/Fuzz.h"

#include <cstdlib>

using namespace ZorvikFramework;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    if (const auto groups = AllGroupsList::Parse(text)) {
        // The cache writes the list back, and must read what it wrote.
        const auto again = AllGroupsList::Parse(groups->ToString());
        if (!again || again->Rows.size() != groups->Rows.size())
            std::abort();
    }
    GroupList::Parse(text, GroupList::Copy::Published);
    GroupList::Parse(text, GroupList::Copy::Cached);
    return 0;
}
