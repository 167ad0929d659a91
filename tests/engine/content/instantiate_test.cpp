/*
 * Turns templates written as JSON into objects in a scene and checks the tree, the field values
 * and the references that come out. Load puts a text into the fixture's library under a name and
 * returns the template, which Instantiate builds into the fixture's scene, returning the new root.
 * The cases load a template before another one that names it. Several build the same template
 * twice, to show that references stay inside their own instance, and the last ones read a journal
 * written by the components to check when their code runs.
 */
#include "engine/content/instantiate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/frame.h"
#include "engine/core/layers.h"
#include "tests/engine/content/test_components.h"

namespace content_test {
namespace {

using ::testing::ElementsAre;

TEST_F(ContentTest, BuildsTheTreeWithTransformsTagsLayersAndActiveFlags) {
  const Template& dog = Load("Dog", R"({
    "tag": "doge", "layer": "ContentTestDogs",
    "transform": {"position": [1, 2], "rotation": 30, "scale": [2, 2]},
    "children": [
      {"name": "Body", "transform": {"position": [0, 1]},
       "children": [{"name": "Head", "tag": "head", "active": false}]},
      {"name": "Tail", "layer": "Default"}
    ]})");
  Object& root = Instantiate(scene, dog);

  EXPECT_EQ(root.name, "Dog");
  EXPECT_EQ(root.tag, "doge");
  EXPECT_EQ(root.layer, Layers::NameToLayer("ContentTestDogs"));
  // Without this the line above would also pass if both sides were 0, the layer that Default
  // stands for.
  EXPECT_GT(root.layer, 0);
  EXPECT_EQ(root.transform().localPosition(), Vec2(1, 2));
  EXPECT_FLOAT_EQ(root.transform().localRotation(), 30);
  EXPECT_EQ(root.transform().localScale(), Vec2(2, 2));
  ASSERT_EQ(root.transform().childCount(), 2);
  Object& body = root.transform().GetChild(0).object();
  Object& tail = root.transform().GetChild(1).object();
  EXPECT_EQ(body.name, "Body");
  // Body has no tag in the JSON, so this is the default, not something inherited from the root's
  // doge.
  EXPECT_EQ(body.tag, "Untagged");
  EXPECT_EQ(body.transform().localPosition(), Vec2(0, 1));
  EXPECT_EQ(tail.name, "Tail");
  EXPECT_EQ(tail.layer, 0);
  // The path starts below the root, so Dog isn't part of it, and it reaches Head although that
  // object is inactive.
  Transform* head = root.transform().Find("Body/Head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->object().tag, "head");
  EXPECT_FALSE(head->object().activeSelf());
  // Turning a child off leaves its parent on.
  EXPECT_TRUE(body.activeSelf());
}

// A position passed to Instantiate is in world space and replaces the template's own; without one,
// the template's position is kept as a local position under the parent.
TEST_F(ContentTest, PlacesTheRootAtAWorldPositionOrKeepsItsOwn) {
  const Template& bee = Load("Bee", R"({"transform": {"position": [1, 1]}})");
  Object& hive = scene.CreateObject("Hive");
  // The parent is both moved and scaled, so that world and local positions differ in both
  // respects.
  hive.transform().SetLocalPosition({10, 0});
  hive.transform().SetLocalScale({2, 2});

  Object& placed = Instantiate(scene, bee, Vec2(4, 6), &hive.transform());
  EXPECT_EQ(placed.transform().parent(), &hive.transform());
  EXPECT_EQ(placed.transform().position(), Vec2(4, 6));
  // Worked back through the parent: (4 - 10) / 2 = -3 and (6 - 0) / 2 = 3.
  EXPECT_EQ(placed.transform().localPosition(), Vec2(-3, 3));

  Object& kept = Instantiate(scene, bee, &hive.transform());
  // Still (1, 1) under the hive, not converted: the parent's transform applies on top of it.
  EXPECT_EQ(kept.transform().localPosition(), Vec2(1, 1));
  // Without a parent, local and world positions are the same.
  EXPECT_EQ(Instantiate(scene, bee).transform().position(), Vec2(1, 1));
}

TEST_F(ContentTest, SetsFieldValuesOfEveryPlainKind) {
  // The count is written as 3.0 on purpose: a number with a decimal point is accepted for a
  // whole-number field as long as its value is whole.
  const Template& t = Load("Values", R"({"components": [{"type": "Mover", "fields": {
    "flying": true, "count": 3.0, "speed": 2.5, "label": "buzz", "direction": [0, -1],
    "tint": [1, 0.5, 0], "mood": "Angry", "steps": [1, 2, 3],
    "hits": ["Default", "ContentTestCats"]}}]})");
  const Mover& mover = *Instantiate(scene, t).GetComponent<Mover>();
  EXPECT_TRUE(mover.flying);
  EXPECT_EQ(mover.count, 3);
  EXPECT_FLOAT_EQ(mover.speed, 2.5f);
  EXPECT_EQ(mover.label, "buzz");
  EXPECT_EQ(mover.direction, Vec2(0, -1));
  // Three channels are enough; alpha is then 1.
  EXPECT_EQ(mover.tint, (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(mover.mood, Mood::Angry);
  EXPECT_THAT(mover.steps, ElementsAre(1, 2, 3));
  // A list of layer names becomes a mask with one bit per layer. Default is layer 0 and gives the
  // lowest bit, 1u, and the shift binds tighter than the |.
  EXPECT_EQ(mover.hits.value, 1u | 1u << Layers::NameToLayer("ContentTestCats"));
  // If the second layer were 0 as well, both names would share a bit and the mask would prove
  // nothing.
  EXPECT_GT(Layers::NameToLayer("ContentTestCats"), 0);
}

// Hex digits are read in pairs and divided by 255: 80 is 128, so 128 / 255, and 40 is 64. Capitals
// and small letters both work, and a colour without alpha, in either form, is opaque.
TEST_F(ContentTest, ReadsColoursAsChannelsOrHex) {
  struct Case {
    const char* json;
    Color expected;
  };
  const Case cases[] = {
      {"[0, 0.5, 1]", {0, 0.5f, 1, 1}},
      {"[0, 0.5, 1, 0.25]", {0, 0.5f, 1, 0.25f}},
      {R"("#ff8000")", {1, 128 / 255.0f, 0, 1}},
      {R"("#FF800040")", {1, 128 / 255.0f, 0, 64 / 255.0f}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A new name for each case, so each loads a template of its own into the library they share.
    const std::string name = "Tint" + std::to_string(n++);
    const Template& t =
        Load(name, std::string(R"({"components": [{"type": "Mover", "fields": {"tint": )") + c.json + "}}]}");
    EXPECT_EQ(Instantiate(scene, t).GetComponent<Mover>()->tint, c.expected);
  }
}

// Paths are written from the root of the template, with a dot for the root itself. What a path
// gives depends on the field it fills: the same Body/Head becomes an object in one and a component
// in another.
TEST_F(ContentTest, ResolvesObjectComponentTemplateAndMethodReferencesWithinEachInstance) {
  Load("Bee", "{}");
  const Template& dog = Load("Dog", R"({
    "components": [{"type": "Linker", "fields": {
      "target": ".", "head": "Body/Head", "part": "Body/Head", "exits": ["Body", "Body/Head"],
      "spawn": "Bee", "onTap": {"object": "Body/Head", "component": "Head", "method": "Nod"},
      "handlers": [{"object": "Body/Head", "component": "Head", "method": "Nod"}]}}],
    "children": [{"name": "Body", "children": [{"name": "Head", "components": [{"type": "Head"}]}]}]})");
  Object& first = Instantiate(scene, dog);
  Object& second = Instantiate(scene, dog);

  // Both instances are checked against their own objects. Had the references been resolved once
  // per template, the second linker would point into the first dog.
  for (Object* dogObject : {&first, &second}) {
    const Linker& linker = *dogObject->GetComponent<Linker>();
    Object& body = dogObject->transform().GetChild(0).object();
    Object& headObject = body.transform().GetChild(0).object();
    Head* head = headObject.GetComponent<Head>();
    EXPECT_EQ(linker.target.get(), dogObject);
    EXPECT_EQ(linker.head.get(), head);
    EXPECT_EQ(linker.part.get(), head) << "a reference by base type finds the component that is one";
    ASSERT_EQ(linker.exits.size(), 2u);
    EXPECT_EQ(linker.exits[0].get(), &body);
    EXPECT_EQ(linker.exits[1].get(), &headObject);
    // A template reference is the exception: it points at the template in the library, so both
    // instances share it.
    EXPECT_EQ(linker.spawn.get(), library.Find("Bee"));

    EXPECT_TRUE(linker.onTap.Invoke());
    ASSERT_EQ(linker.handlers.size(), 1u);
    linker.handlers[0]();
    // One nod from onTap and one from the handler. Each instance has its own Head, so the count
    // doesn't grow from the first to the second.
    EXPECT_EQ(head->nods, 2);
  }

  // Only Body and the Head below it go, so the linker on the root is still there to be asked.
  scene.Destroy(second.transform().GetChild(0).object());
  // A frame is run between the destroy and the check, so that the removal has been carried out by
  // then.
  engine::RunFrame(scene, 1 / 60.0f);
  // A binding to a component that no longer exists reports false and calls nothing.
  EXPECT_FALSE(second.GetComponent<Linker>()->onTap.Invoke()) << "its component is gone";
}

// A bound method's argument is read like a field: an object path resolves inside each
// instance, a plain value is passed as written.
TEST_F(ContentTest, BoundMethodsGetTheArgumentWrittenBesideThem) {
  const Template& dog = Load("Dog", R"({
    "components": [{"type": "Head"}, {"type": "Linker", "fields": {
      "onTap": {"object": ".", "component": "Head", "method": "Turn", "argument": "Tail"},
      "handlers": [{"object": ".", "component": "Head", "method": "Tilt", "argument": true},
                   {"object": ".", "component": "Head", "method": "Tilt", "argument": false}]}}],
    "children": [{"name": "Tail"}]})");
  Object& first = Instantiate(scene, dog);
  Object& second = Instantiate(scene, dog);
  // Renamed after the build, so the name recorded below tells the two tails apart and shows that
  // the argument is the object itself and not the text written in the JSON.
  second.transform().GetChild(0).object().name = "Other tail";
  for (Object* o : {&first, &second}) {
    const Linker& linker = *o->GetComponent<Linker>();
    linker.onTap.Invoke();
    for (const auto& handler : linker.handlers) handler();
  }
  // Turn records the name of the object it is given, and Tilt records left for true and right for
  // false. The order is onTap first, then the handlers as they are listed.
  EXPECT_EQ(first.GetComponent<Head>()->turns, (std::vector<std::string>{"Tail", "left", "right"}));
  EXPECT_EQ(second.GetComponent<Head>()->turns, (std::vector<std::string>{"Other tail", "left", "right"}));
}

// Bee is instanced twice in Hive, which is instanced in Swarm: references written in Bee
// stay inside each bee; those written in Hive or Swarm use paths from their own root.
class NestedInstances : public ContentTest {
 protected:
  NestedInstances() {
    // The speeds 1 and 10 tell the bee's root and its wing apart, so a test can see which Mover an
    // override reached.
    Load("Bee", R"({
      "components": [{"type": "Mover", "fields": {"speed": 1, "label": "bee"}},
                     {"type": "Linker", "fields": {"target": "Wing"}}],
      "children": [{"name": "Wing", "components": [{"type": "Mover", "fields": {"speed": 10}}]}]})");
    // In overrides, a component's name applies to the root of the instance, while a path such as
    // Wing leads to an object inside it and holds that object's components.
    Load("Hive", R"({
      "components": [{"type": "Linker", "fields": {"target": "Bee2/Wing", "exits": ["Bee1", "Bee2"]}}],
      "children": [
        {"template": "Bee", "name": "Bee1", "transform": {"position": [1, 0]},
         "overrides": {"Mover": {"speed": 3}, "Linker": {"target": "Bee2"}}},
        {"template": "Bee", "name": "Bee2", "active": false,
         "overrides": {"Wing": {"Mover": {"speed": 20}}}}]})");
    // This instance has no name of its own, so it is called after its template, and paths in the
    // tests start with Hive. Swarm reaches through Hive into the bees, overriding one field that
    // Hive also overrides and one that it doesn't.
    swarm = &Instantiate(scene, Load("Swarm", R"({"children": [
      {"template": "Hive", "overrides": {"Bee1": {"Mover": {"speed": 5}}, "Bee2/Wing": {"Mover": {"label": "wing"}}}}]})"));
  }

  Object& At(std::string_view path) {
    Transform* found = swarm->transform().Find(path);
    // A wrong path fails the test with the path in the message, where using the null pointer would
    // crash the whole run.
    if (!found) throw std::logic_error("no object at " + std::string(path));
    return found->object();
  }

  Object* swarm = nullptr;
};

TEST_F(NestedInstances, InstanceNodesRenameMoveAndDeactivateTheInstancedRoot) {
  EXPECT_EQ(At("Hive/Bee1").transform().localPosition(), Vec2(1, 0));
  EXPECT_TRUE(At("Hive/Bee1").activeSelf());
  EXPECT_FALSE(At("Hive/Bee2").activeSelf());
  // Renaming, moving or overriding an instance changes objects that are there already and adds
  // none.
  EXPECT_EQ(At("Hive").transform().childCount(), 2);
}

TEST_F(NestedInstances, ReferencesResolveInTheTemplateThatWritesThem) {
  // Nobody overrides this target, so Wing is looked up from the root of the bee that holds it.
  EXPECT_EQ(At("Hive/Bee2").GetComponent<Linker>()->target.get(), &At("Hive/Bee2/Wing"));
  // Looked up from Bee1, the path Bee2 would find nothing, since the two are siblings under Hive.
  EXPECT_EQ(At("Hive/Bee1").GetComponent<Linker>()->target.get(), &At("Hive/Bee2"))
      << "Hive's override of Bee1 names Bee2 by Hive's path";
  const Linker& hive = *At("Hive").GetComponent<Linker>();
  EXPECT_EQ(hive.target.get(), &At("Hive/Bee2/Wing"));
  ASSERT_EQ(hive.exits.size(), 2u);
  EXPECT_EQ(hive.exits[0].get(), &At("Hive/Bee1"));
}

// The values are laid down from the inside out. For the speed of Bee1, Bee writes 1, Hive replaces
// it with 3 and Swarm with 5.
TEST_F(NestedInstances, OverridesApplyAfterTheTemplateValuesAndTheOutermostWins) {
  EXPECT_FLOAT_EQ(At("Hive/Bee1").GetComponent<Mover>()->speed, 5) << "Swarm's override beats Hive's";
  EXPECT_EQ(At("Hive/Bee1").GetComponent<Mover>()->label, "bee") << "fields not overridden keep Bee's values";
  // Hive's 20 was meant for the wing of Bee2 and must not reach the Mover on its root.
  EXPECT_FLOAT_EQ(At("Hive/Bee2").GetComponent<Mover>()->speed, 1);
  EXPECT_FLOAT_EQ(At("Hive/Bee2/Wing").GetComponent<Mover>()->speed, 20);
  // The speed above comes from Hive and this label from Swarm: overrides of the same component are
  // merged field by field, so the outer one doesn't wipe out the inner.
  EXPECT_EQ(At("Hive/Bee2/Wing").GetComponent<Mover>()->label, "wing");
  // The wing of the other bee keeps the template's value, so an override changes one instance and
  // not the template.
  EXPECT_FLOAT_EQ(At("Hive/Bee1/Wing").GetComponent<Mover>()->speed, 10);
}

// The root wakes first, yet already sees the 7 set on a Head two levels below it. That works only
// if the whole tree has its fields and references before the first Awake. ElementsAre also fixes
// the order and allows no further entries.
TEST_F(ContentTest, WakesTheWholeTreeAfterEveryFieldAndReferenceIsSet) {
  const Template& t = Load("Kennel", R"({
    "components": [{"type": "Watcher", "fields": {"id": "root", "head": "Dog/Head"}}],
    "children": [
      {"name": "Dog", "children": [{"name": "Head", "components": [{"type": "Head", "fields": {"size": 7}}]}]},
      {"name": "Asleep", "active": false, "components": [{"type": "Watcher", "fields": {"id": "asleep"}}]},
      {"name": "Off", "components": [{"type": "Watcher", "enabled": false, "fields": {"id": "off"}}]}]})");
  Instantiate(scene, t);
  EXPECT_THAT(Journal(), ElementsAre("root.Awake head=7", "root.OnEnable", "off.Awake head=none"))
      << "an inactive object does not wake; a disabled component wakes without OnEnable";
}

// A dormant build has every value and reference of an instance, and no component's code
// runs, neither then nor when it goes.
TEST_F(ContentTest, ADormantBuildSetsEverythingAndWakesNothing) {
  const Template& t = Load("Kennel", R"({
    "components": [{"type": "Watcher", "fields": {"id": "root", "head": "Dog/Head"}}],
    "children": [{"name": "Dog", "transform": {"scale": [2, 2]},
                  "children": [{"name": "Head", "components": [{"type": "Head", "fields": {"size": 7}}]}]}]})");
  {
    // The scene lives only in this block, so it is destroyed before the journal is read, and code
    // run by its teardown would show up there too.
    Scene dormant;
    Object& root = BuildDormant(dormant, t);
    const auto* head = root.transform().Find("Dog/Head")->object().GetComponent<Head>();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->size, 7);
    EXPECT_EQ(root.GetComponent<Watcher>()->head.get(), head);
    // Head has no scale of its own and takes (2, 2) from Dog: parents and transforms are in place
    // even though nothing has woken.
    EXPECT_EQ(head->transform().lossyScale(), Vec2(2, 2));
  }
  EXPECT_THAT(Journal(), ElementsAre());
}

}  // namespace
}  // namespace content_test
