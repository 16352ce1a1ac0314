/*
 * Checks what YAML descriptions turn into: objects, component fields, references between them, and
 * error messages. Short descriptions are spawned from text in the test; those that need a file are
 * written to a temporary folder, which is then mounted in place of the real package. A sample
 * component with a number, an enum, a colour and two kinds of reference shows how each is read,
 * varied and cloned. The last test loads whole scenes the same way.
 */
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

#include "Engine/Core/Package.h"
#include "Engine/Scene/Scene.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;

enum class Mood { Calm, Wild };

struct Sample : Component {
    int Count = 0;
    Mood Temper = Mood::Calm;
    Color Tint;
    std::vector<Ref<Object>> Targets;
    Ref<Sample> Partner;

    // The strings are the keys a description may use under Sample; a key that is not added here is
    // reported as an unknown field.
    static void Describe(Fields<Sample>& fields) {
        fields.Add("Count", &Sample::Count).Add("Temper", &Sample::Temper).Add("Tint", &Sample::Tint);
        fields.Add("Targets", &Sample::Targets).Add("Partner", &Sample::Partner);
    }
};
REGISTER_COMPONENT(Sample);

class Templates : public EngineTest {
protected:
    // A destructor's body runs before the members go, so the real package is mounted again before
    // the temporary folder is destroyed.
    ~Templates() override { Package::Mount(m_realPackage); }

    void Ship(const std::string& file, std::string_view text) {
        m_folder.Write(file, text);
        Package::Mount(m_folder.Path());
    }

private:
    // Read while the fixture is being built, before Ship can change what is mounted.
    const std::filesystem::path m_realPackage = Package::Folder();
    TempFolder m_folder;
};

TEST_F(Templates, APartIsDescribedOnceAndVariedWhereItIsUsed) {
    Ship("Kit/Badge.yaml", R"(
params: {count: 1, twice: $(count * 2)}
Sample: {Count: $twice, Temper: Wild, Targets: [Caption]}
children: [{name: Caption}])");
    // The first use writes the path in lower case and still finds the file. The second gives no
    // name and is called Badge after it.
    const Ref<Object> root = Spawn(R"(
children:
  - use: kit/badge
    name: First
  - use: Kit/Badge
    with: {count: 4}
    Sample: {Tint: ff0000/0.5}
    inside: {Caption: {active: false}})");

    // With the default count of 1, twice is 2. The second use passes 4 and gets 8, so the
    // expression is worked out anew for each use.
    EXPECT_EQ(root->Require("First").Require<Sample>().Count, 2);
    const Sample& second = root->Require("Badge").Require<Sample>();
    EXPECT_EQ(second.Count, 8);
    EXPECT_EQ(second.Temper, Mood::Wild);
    EXPECT_EQ(second.Tint, (Color{1, 0, 0, 0.5f}));
    // Both badges have a Caption, and the reference must lead to the one inside the same badge.
    EXPECT_EQ(second.Targets.at(0), root->Find("Badge/Caption"));
    EXPECT_FALSE(second.Targets.at(0)->IsActive());
}

TEST_F(Templates, RepeatsAndChains) {
    const Ref<Object> root = Spawn(R"(
children:
  - repeat: 20
    name: Tile$i
    position: [$(i % 5 - 2), 0, $(floor(i / 5))]
  - each: [{id: 7, shown: true}, {id: 9, shown: false}]
    when: $shown
    name: Look$id
  - chain: 3
    name: Bone$i
    children: [{name: Holder}])");

    // Twenty tiles, Look7 and Bone0 make 22. Look9 is dropped by its condition, and the chain adds
    // one child here because each bone holds the next.
    EXPECT_EQ(root->ChildCount(), 22);
    // For i = 19, x is 19 % 5 - 2 = 2 and z is floor(19 / 5) = 3.
    EXPECT_EQ(root->Require("Tile19").LocalPosition(), Vec3(2, 0, 3));
    EXPECT_TRUE(root->Find("Look7"));
    // The next link of a chain comes before the children that the description lists.
    EXPECT_EQ(root->Require("Bone0/Bone1").Child(0).Name(), "Bone2");
    EXPECT_EQ(root->Require("Bone0/Bone1").Child(1).Name(), "Holder");
}

TEST_F(Templates, ACloneOfALiveSubtreeRemapsInnerReferencesOnly) {
    const Ref<Object> root = Spawn(R"(
children:
  - name: Outside
  - name: Card
    Sample: {Targets: [Outside, Inner], Partner: Inner}
    children: [{name: Inner, active: false, Sample: }])");
    // Changed after spawning, so finding 5 in the copy shows that the live values are cloned and
    // not the description.
    root->Require("Card").Require<Sample>().Count = 5;

    const Ref<Object> copy = Instantiate(root->Require("Card"), root);
    const Sample& sample = copy->Require<Sample>();
    EXPECT_EQ(sample.Count, 5);
    // Outside is no part of the card, so original and copy share it. Inner is, so the copy points
    // to its own, and likewise for the component reference below.
    EXPECT_THAT(sample.Targets, testing::ElementsAre(root->Find("Outside"), copy->Find("Inner")));
    EXPECT_EQ(sample.Partner, copy->Require("Inner").Get<Sample>());
}

TEST_F(Templates, AMistakeNamesFileAndLine) {
    Ship("Loop.yaml", "\nuse: Loop");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Ghost: {}", "Broken:2: there is no component 'Ghost'"},
        {"Sample: {Cuont: 1}", "Broken:2: Sample has no field 'Cuont'"},
        {"Sample: {Count: many}", "Broken:2: 'many' is not a whole number"},
        {"Sample: {Temper: Sad}", "Broken:2: 'Sad' is no Mood"},
        {"Sample: {Partner: Nobody}", "Broken:2: there is no object 'Nobody'"},
        {"positon: 1", "Broken:2: an object has no 'positon'"},
        {"scale: $(1 / 0)", "Broken:2: cannot work out"},
        {"tag: $unknown", "Broken:2: there is no variable"},
        {"use: Missing", "Broken:2: there is no template"},
        {"use: Loop", "Loop.yaml:2: 'Loop' uses itself"},
        {"scale: [1, 2", "Broken:2:"},
    };
    for (const auto& [line, complaint] : cases) {
        EXPECT_THAT([yaml = fmt::format("name: A\n{}", line)] { ParseTemplate(yaml, "Broken"); },
                    testing::ThrowsMessage<Failure>(testing::StartsWith(std::string(complaint))));
    }
}

TEST_F(Templates, ASceneReplacesAllButKeptRootsAtTheFramesEnd) {
    Ship("Scenes/Next.yaml", "children: [{name: A, Sample: {Targets: [B]}}, {name: B}]");
    const Ref<Object> old = Object::Create("Old");
    const Ref<Object> kept = Object::Create("Kept");
    kept->KeepAcrossScenes();

    // The second visit loads the scene that is already showing, so its A and B must be replaced,
    // not doubled. Old outlives the call to Load in the first round because the change waits for
    // the step.
    for (int visit = 0; visit < 2; ++visit) {
        Scene::Load("Next");
        EXPECT_EQ(bool(old), visit == 0);
        Step();
        EXPECT_THAT(Scene::Roots(), testing::ElementsAre(kept, Scene::Find("A"), Scene::Find("B")));
        EXPECT_EQ(Scene::FindFirst<Sample>()->Targets.at(0), Scene::Find("B"));
    }

    ExpectedFaults = 1;
    // A scene that cannot be found is a fault, and the current one stays.
    Scene::Load("Missing");
    Step();
    EXPECT_TRUE(Scene::Find("A"));
}

}  // namespace
