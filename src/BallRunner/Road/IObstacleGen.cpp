/*
 * Makes the objects that stand on a road, one generator for each obstacle type. The constructor
 * takes the template's name and height from a fixed table, and Generate places copies under a
 * parent. The template is looked up on the first call and then kept. A type without a row throws
 * at construction, while a missing template shows up when an object is made.
 */
#include "BallRunner/Road/IObstacleGen.h"

namespace {

struct Kind {
    ObstacleType Type;
    std::string_view Name;  // of its template under "InMap/"
    float Height = 1;       // above the road's origin
};

using enum ObstacleType;

// A new obstacle type needs a row here before a generator can be built for it. Rows without a
// height use 1.
constexpr Kind kKinds[] = {
    {SoundPoint, "SoundPoint"},
    {SoundPoint2, "SoundPoint2"},
    {Ramp, "Ramp", 0.5f},
    {ObsBlock, "ObsBlock", 0.9f},
    {ObsBlock2, "ObsBlock2"},
    {ObsBlock3, "ObsBlock3"},
    {ObsStar, "ObsStar", 0.85f},
    {SpeedUp, "SpeedUp", 0.51f},
    {Depart, "Depart"},
    {DepartFront, "DepartFront"},
    {DepartEnd, "DepartEnd"},
    {HamA, "HamA", 0.2f},
    {HamB, "HamB", 0.2f},
    {ObsMove, "ObsMove"},
    {Turntable, "Turntable", 4.7f},
    {RampFull, "RampFull", 0.01f},
    {RampFullStart, "RampFullStart", 0.01f},
    {TutorialArrow, "TutorialArrow", 2.05f},
    {ChangeColor, "ChangeColor"},
    {ChangeColorShow, "ChangeColorShow"},
    {uvMoverStart, "uvMoverStart"},
    {CurvedStart, "CurvedStart"},
    {RoadFall, "RoadFall", -2.9f},
    {RoadEnd, "RoadEnd", 0},
    {RoadSoonEnd, "RoadSoonEnd", 0},
    {MissPoint, "MissPoint"},
};

}  // namespace

IObstacleGen::IObstacleGen(ObstacleType type) {
    const Kind* kind = std::ranges::find(kKinds, type, &Kind::Type);
    if (kind == std::end(kKinds))
        throw Engine::Failure("The code {} has no object", static_cast<int>(type));
    m_name = kind->Name;
    m_height = kind->Height;
}

// On failure it returns null and leaves `obsList` unchanged, and the next call looks for the
// template again.
Ref<Object> IObstacleGen::Generate(Object& parent, std::vector<Ref<Object>>& obsList) {
    if (!m_template)
        m_template = Engine::FindTemplate(fmt::format("InMap/{}", m_name));
    if (!m_template) {
        Engine::Log::Error("撞击点预制体为空，类型 {0}，是不是预制体名字没配！", m_name);
        return nullptr;
    }
    const Ref<Object> made = Engine::Instantiate(*m_template, parent);
    // The position is local, so the object leans with its road. A Ramp with a Pos height of 0
    // stands at 0.5.
    made->SetLocalPosition(Pos + Engine::kUp * m_height);
    obsList.push_back(made);
    return made;
}
