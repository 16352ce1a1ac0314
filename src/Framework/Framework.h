#pragma once

// The words that all of the game's code speaks: the framework's classes and the engine's everyday ones.

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Template.h"

namespace ZorvikFramework {}
using namespace ZorvikFramework;

using Engine::Callback;
using Engine::Color;
using Engine::Object;
using Engine::Owner;
using Engine::Quat;
using Engine::Ref;
using Engine::Signal;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;
