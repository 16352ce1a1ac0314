#pragma once

#include "BallRunner/Road/ObstacleType.h"
#include "Framework/Framework.h"

/// Makes the objects of one kind from its template, each at the kind's own height.
class IObstacleGen {
public:
    Vec3 Pos;  // where the next one stands, in its parent's space

    /// Throws for a code that has no object of its own.
    explicit IObstacleGen(ObstacleType type);

    float GetObsHight() const { return m_height; }
    /// Adds the object to the list; none, and an error in the log, when the template is missing.
    Ref<Object> Generate(Object& parent, std::vector<Ref<Object>>& obsList);

private:
    std::string_view m_name;
    float m_height = 0;
    Ref<Object> m_template;
};
