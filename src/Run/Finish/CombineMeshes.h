#pragma once

#include "Framework/Framework.h"

/// Draws everything below its object as one mesh, with a submesh and a material for each piece.
class CombineMeshes : public Engine::Component {
public:
    void CombineMeshe();
};
