#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

// Components that say where something is drawn among the canvases.

enum class ESortingLayer { Default, SubWindow, Popup, MessageBox, Common, Guide };

/// Sorts its own canvas with the canvas above it.
class CanvasAutoSet : public Engine::Component {
public:
    bool NeedAdd = false;  // one place higher

    static void Describe(Engine::Fields<CanvasAutoSet>& fields);

private:
    void OnFirstFrame() override;
};

/// Gives the particles on its object a fixed layer and order.
class ParticleSystemDepth : public Engine::Component {
public:
    ESortingLayer layer = ESortingLayer::Default;
    int sortingOrder = 0;

    static void Describe(Engine::Fields<ParticleSystemDepth>& fields);

private:
    void OnEnable() override;
};

/// Sorts all particles below it just above their canvas.
class ParticleSystemDepthAuto : public Engine::Component {
private:
    void OnFirstFrame() override;
};

/// Gives a 3D text its order among transparent things.
class TextOrder : public Engine::Component {
public:
    int order = 2000;

    static void Describe(Engine::Fields<TextOrder>& fields);

private:
    void OnFirstFrame() override;
};

}  // namespace ZorvikFramework
