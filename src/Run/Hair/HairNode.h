#pragma once

#include "Framework/Framework.h"

/// Marks an object as a joint of the hair.
class HairNode : public Engine::Component {};
