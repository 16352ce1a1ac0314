/*
 * Throws for a dead handle, and keeps the never-deleted `Tracked` that `Owner::App` watches.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/Log.h"

namespace Engine {

void ThrowAbsent(std::string_view typeName) {
    throw Failure("A {} was used that is absent or has been destroyed", typeName);
}

Owner Owner::App() {
    static const Tracked& app = *new Tracked;
    return app;
}

}  // namespace Engine
