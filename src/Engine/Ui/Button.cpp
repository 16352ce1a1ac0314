#include "Engine/Ui/Button.h"

namespace Engine {

REGISTER_COMPONENT(Button);

}  // namespace Engine
