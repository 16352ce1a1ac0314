/*
 * Reads render settings as fields and assigns them to Current() on creation.
 */
#include "Engine/Render/Environment.h"

namespace Engine {

REGISTER_COMPONENT(Environment);

void Environment::Describe(Fields<Environment>& fields) {
    fields.Inherit<RenderSettings>();
}

void Environment::OnCreate() {
    Current() = *this;
}

}  // namespace Engine
