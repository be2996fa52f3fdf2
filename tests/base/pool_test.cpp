/*
 * Checks how copies of templates are handed out, taken back and reused by the pool manager. Idle
 * copies sit as children under the manager's object, which lets the tests count them or destroy
 * one behind its back. A counter in the plain template tells built copies from reused ones, and
 * the poolable component counts how often it was spawned.
 */
#include "base/pool/pool_extensions.h"
#include "base/pool/pool_register.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace Zeltor::Base {
namespace {

using Engine::SceneObject;
using namespace PoolExtensions;

struct Spark : Poolable {
    int outings = 0;
    void OnSpawnCallback() override { ++outings; }
};

struct Pools : Testing::EngineTest {
    int built = 0;
    Engine::Template plain{"Plain", [this](SceneObject&) { ++built; }};
    Engine::Template spark{"Spark", [](SceneObject& root) { root.Add<Spark>(); }};

    static auto IdleCopies() { return PoolManager::Instance()->Transform().Children(); }
};

TEST_F(Pools, IdleCopiesAreUsedBeforeNewOnesAreBuilt) {
    auto& setup = SceneObject::Create("Pools").Add<PoolRegister>();
    setup.startupPoolMode = StartupPoolMode::Started;
    // The second entry has no template and must not disturb the first.
    setup.pools = {{plain, 3}, {}};
    Step();
    IdleCopies().front()->Owner().Destroy();

    for (int i = 0; i < 3; ++i) {
        const SceneObject* copy = Spawn(plain, {.position = {i, 2}});
        EXPECT_TRUE(copy->IsActiveInHierarchy());
        EXPECT_THAT(copy->Transform().Position(), Testing::Near({i, 2}));
    }
    // Three copies are built at the start and one of them is destroyed, so three spawns use the
    // two that are left and build one more: 3 + 1 = 4.
    EXPECT_EQ(built, 4);
    RecycleAll(plain);
    EXPECT_EQ(IdleCopies().size(), 3U);

    Spawn(plain);
    setup.UnRegisterPools(true);
    EXPECT_TRUE(IdleCopies().empty());
    EXPECT_TRUE(HasPooled(plain));
}

TEST_F(Pools, WithoutAPoolOnlyAPoolableCopyIsTracked) {
    EXPECT_FALSE(IsRegistered(plain));
    // With false as the last argument no pool is made for the copy, so recycling destroys it.
    const Engine::Ref<SceneObject> untracked = Spawn(plain, {}, false);
    Recycle(*untracked);
    EXPECT_FALSE(untracked);
    EXPECT_TRUE(log.Has("Destroy 'Plain' cause of it never register with pooled."));

    EXPECT_TRUE(IsRegistered(spark));
    Recycle(*Spawn<Spark>(spark, {}, false));
    // A count of two shows that the recycled copy came back, since a new one would have been
    // spawned once.
    EXPECT_EQ(Spawn<Spark>(spark)->outings, 2);

    // Each operand has to be false for the next to be evaluated, so the three errors below prove
    // that all three calls ran.
    EXPECT_FALSE(Spawn({}) || Spawn<Spark>({}) || IsRegistered(Engine::Template()));
    EXPECT_EQ(log.TakeErrors("[PoolManager] Cannot"), 3);
}

}  // namespace
}  // namespace Zeltor::Base
