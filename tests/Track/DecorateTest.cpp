/*
 * Checks that InitDecorate treats two entries of one type differently for sprays and flags: the
 * flags of both show, but the spray of the first alone plays.
 */
#include "Track/Items/Decorate.h"

#include "Support/EngineTest.h"

namespace {

using Decorations = EngineTest;

TEST_F(Decorations, OnlyTheFirstSprayOfATypePlaysAndEveryFlagOfItShows) {
    // The sprays have PlayOnEnable off, so one that plays was started by InitDecorate, and they
    // loop so that it cannot run out before the check. Star is 2003, the type of the first and
    // third entries.
    const Ref<Object> shower = Spawn(R"(
        Decorate:
          Decorates:
            - {Type: 2003, FlagGo: StarFlag, ParticleSystem: StarSpray}
            - {Type: 2001, FlagGo: HeartFlag, ParticleSystem: HeartSpray}
            - {Type: 2003, FlagGo: OtherStarFlag, ParticleSystem: OtherStarSpray}
        children:
          - {name: StarSpray, ParticleSystem: {PlayOnEnable: false, Loop: true}}
          - {name: HeartSpray, ParticleSystem: {PlayOnEnable: false, Loop: true}}
          - {name: OtherStarSpray, ParticleSystem: {PlayOnEnable: false, Loop: true}}
          - {name: StarFlag}
          - {name: HeartFlag}
          - {name: OtherStarFlag})");

    shower->Require<Decorate>().InitDecorate(EDecorateType::Star);

    for (const auto& [spray, plays] : {std::pair("StarSpray", true), {"HeartSpray", false}, {"OtherStarSpray", false}})
        EXPECT_EQ(shower->Require(spray).Require<Engine::ParticleSystem>().IsPlaying(), plays) << spray;
    for (const auto& [flag, shows] : {std::pair("StarFlag", true), {"HeartFlag", false}, {"OtherStarFlag", true}})
        EXPECT_EQ(shower->Require(flag).IsActive(), shows) << flag;
}

}  // namespace
