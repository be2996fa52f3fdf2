/*
 * Checks the lifetimes of the singleton kinds: when an instance is found, made or refused, and
 * what happens to a duplicate. The small types at the top record what their hooks see, and the
 * tests compare that with the identity of the instance and with the log. Expected errors are taken
 * out of the log as they are counted.
 */
#include "base/singletons/singleton.h"
#include "base/singletons/singleton_component.h"
#include "base/singletons/singleton_data_asset.h"
#include "support/engine_test.h"

namespace Zeltor::Base {
namespace {

using Engine::SceneObject;
using Singletons = Testing::EngineTest;

struct Plain : Singleton<Plain> {
    bool sawItself = true;
    // Runs before the instance is registered, so this turns the flag to false.
    void Initialize() override { sawItself = Initialized(); }
};
struct Bound : SingletonBindAlive<Bound> {
    int wakes = 0;
    // Adds 100 if some other instance, or none, is registered at this point. A total of 1
    // therefore proves a single wake-up with the right instance in place.
    void OnAwake() override { wakes += Instance() == this ? 1 : 100; }
};
struct Free : SingletonFree<Free> {};
struct Made : SingletonResource<Made> {};
struct Table : SingletonDataAsset<Table> {
    int wakes = 0;
    void OnAwake() override { ++wakes; }
};

TEST_F(Singletons, APlainOneIsMadeOnceUntilItIsDisposed) {
    Plain& first = Plain::Instance();
    EXPECT_EQ(&first, &Plain::Instance());
    EXPECT_FALSE(first.sawItself);
    first.Dispose();
    EXPECT_FALSE(Plain::Initialized());
    EXPECT_NE(&first, &Plain::Instance());
    EXPECT_EQ(log.Count("[Singleton][Plain] Initialized"), 2);
}

TEST_F(Singletons, ABoundOneIsFoundInactiveOutlivesItsSceneAndDestroysDuplicates) {
    EXPECT_FALSE(Bound::Instance());
    EXPECT_EQ(log.TakeErrors("Bound must be added to scene before run!"), 1);

    app->Start({.scenes = {[](Engine::Scene& scene) {
                    // The component sits on an inactive child, so finding it means searching below
                    // the roots and among inactive objects.
                    scene.AddRoot("root").AddChild("manager").Add<Bound>().SetObjectActive(false);
                }}});
    const Engine::Ref<Bound> first = Bound::Instance();
    first->SetObjectActive(true);
    // The instance has to survive this although its parent belongs to the scene being unloaded.
    Engine::Scenes::UnloadAsync(0);
    Step();

    const Engine::Ref<SceneObject> duplicate = SceneObject::Create("duplicate");
    duplicate->Add<Bound>();
    // The whole object of the duplicate goes, not just the component.
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(log.Has("is initialized multiple times"));
    EXPECT_EQ(Bound::Instance(), first);
    EXPECT_EQ(first->wakes, 1);
}

TEST_F(Singletons, AFreeOneIgnoresAnInactiveOneAndMakesItsOwn) {
    SceneObject& hidden = SceneObject::Create("hidden");
    // Comes before the component is added, so the component starts out on an inactive object.
    hidden.SetActive(false);
    hidden.Add<Free>();
    EXPECT_EQ(Free::Instance()->Name(), "Free");
}

TEST_F(Singletons, ADestroyedDuplicateLeavesTheRegisteredOneInPlace) {
    const Engine::Ref<Free> first = Free::Instance();
    first->SetObjectActive(false);
    SceneObject::Create("duplicate").Add<Free>();
    EXPECT_TRUE(log.Has("is initialized multiple times"));
    EXPECT_TRUE(Free::Initialized());
    // The registered instance is hidden, so a search would miss it. Had the duplicate cleared the
    // registration when it was destroyed, a new instance would be made here.
    EXPECT_EQ(Free::Instance(), first) << "rather than a new one beside the hidden one";
}

TEST_F(Singletons, AResourceOneSaysWhatIsWrongWithItsTemplate) {
    EXPECT_FALSE(Made::Instance());
    EXPECT_EQ(log.TakeErrors("[Made] Wrong resources path: Prefabs/Made/Made!"), 1);

    bool complete = false;
    // The flag is read each time the template is built, so the same registration first yields an
    // object without the component and later a complete one.
    Engine::Assets::RegisterTemplate("Prefabs/Made/Made", {"Made", [&](SceneObject& root) {
                                                               if (complete) root.Add<Made>();
                                                           }});
    EXPECT_FALSE(Made::Instance());
    EXPECT_EQ(log.TakeErrors("Component not found in object"), 1);
    complete = true;
    // Succeeds after two failures, so a failed attempt is not remembered.
    EXPECT_TRUE(Made::Instance());
}

TEST_F(Singletons, ADataAssetWakesOnceItIsLoaded) {
    EXPECT_FALSE(Table::Instance());
    Engine::Assets::RegisterData(std::make_shared<Table>());
    // Loads the asset; the second access below must not wake it again.
    Table::Instance();
    EXPECT_EQ(Table::Instance()->wakes, 1);
}

}  // namespace
}  // namespace Zeltor::Base
