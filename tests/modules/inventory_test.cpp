/*
 * Checks the inventory controller against a saver that the tests drive by hand, then the choice of
 * views for an item. The controller is a singleton that the fixture sets up with a filled database
 * and the saver. Grants count only after saver->load has run the stored callback; from then on
 * they change the totals and are recorded in open carts. Save pushes a list only after a change,
 * and the saver notes each push.
 */
#include "base/events/event_dispatcher.h"
#include "modules/inventory/inventory_events.h"
#include "modules/inventory/item_displayers.h"
#include "modules/inventory/item_inventory_controller.h"
#include "support/engine_test.h"

namespace Zeltor::OtherModules::Inventory {
namespace {

std::string Describe(const ItemList& items) {
    std::string text;
    for (const ItemPtr& item : items) text += fmt::format("{}x{} ", item->Id(), item->Amount());
    return text;
}

struct Saver : IItemInventorySaver {
    Engine::Action load;
    // Two stacks of one id become a single one of 10. Each load hands over the same item objects,
    // so a reload gives 10 again only if the controller leaves them unchanged.
    ItemList defaults{MakeItem(1, 4), MakeItem(1, 6)};
    std::vector<std::string> pushes;
    bool failing = false;

    void AddOnInit(Engine::Action onCompleted) override { load = std::move(onCompleted); }
    void Load(OnLoaded onLoaded) override { onLoaded(true, defaults, {}); }
    void PushSave(const ItemList& items, const std::vector<int>&, std::function<void(bool)> onResult) override {
        pushes.push_back(Describe(items));
        onResult(!failing);
    }
};

struct Tool : ItemConfig {};
struct ToolView : UI::BaseItemDisplayerOf<Tool> {
    void Show() override {}
};

struct Inventories : Testing::EngineTest {
    ItemDatabase database;
    std::shared_ptr<Saver> saver = std::make_shared<Saver>();
    ItemInventoryController& controller = ItemInventoryController::Instance();

    Inventories() {
        const auto add = [](ItemCollector& folder, std::shared_ptr<ItemConfig> item, int id, const char* name) {
            item->id = id;
            item->SetNameKey(name);
            folder.items.push_back(std::move(item));
        };
        ItemCollector& root = *database.collectors.emplace_back(std::make_shared<ItemCollector>());
        add(root, std::make_shared<ItemConfig>(), 1, "Shadowed");
        add(root, std::make_shared<Tool>(), 11, "Glass");
        // Id 1 is used twice. The item in the nested folder wins over the one in the root, as the
        // name Medal in the tests shows.
        add(*root.collectors.emplace_back(std::make_shared<ItemCollector>()), std::make_shared<ItemConfig>(), 1,
            "Medal");
        controller.Init(database, saver);
    }

    std::int64_t Held(int id) { return controller.ItemInventory().GetItem(id)->Amount(); }
    bool Save() {
        bool result = false;
        // The callback writes to a local by reference, which works because this saver answers
        // before PushSave returns.
        controller.Save([&](bool saved) { result = saved; });
        return result;
    }
};

TEST_F(Inventories, GrantsAreAnnouncedAndRecordedInTheirCartsOnceItHasLoaded) {
    std::string announced;
    Base::EventDispatcher::Instance().AddListener<EventKey::OnAddItemInventory>(
        this, [&](const EventKey::OnAddItemInventory& event) {
            announced += fmt::format("{}+{}:{} ", event.name, event.value, event.source);
        });
    // Dropped, because nothing has loaded yet: the later total is 4 + 6 + 50 = 60, without these
    // 5.
    controller.Add(1, 5, "early");
    EXPECT_FALSE(Save());
    saver->load();

    controller.StartUseCart("cart");
    // Id 0 is ignored altogether. Id 99 is not in the database, so the cart records it, but it is
    // neither announced nor held.
    for (auto [id, amount] : {std::pair{11, 1}, {1, 50}, {0, 9}, {99, 7}, {11, 2}})
        controller.Add(id, amount, "won", {"cart", "closed"});
    EXPECT_EQ(announced, "glass+1:won medal+50:won glass+2:won ");
    EXPECT_EQ(Describe(*controller.GetCart("cart")), "11x3 1x50 99x7 ");
    EXPECT_EQ(Describe(*controller.GetCart("cart", false)), "11x1 1x50 99x7 11x2 ");
    EXPECT_EQ(Held(1), 60);
    EXPECT_EQ(Held(99), 0);
    controller.EndUseCart({"cart"});
    EXPECT_FALSE(controller.GetCart("cart"));

    saver->load();
    EXPECT_EQ(Held(1) + Held(11), 10) << "a reset leaves only the defaults";
}

TEST_F(Inventories, AmountsStopAtZeroAndAtTheLargestNumber) {
    saver->load();
    controller.Add(1, INT64_MAX, "cheat");
    EXPECT_EQ(Held(1), INT64_MAX);
    controller.Remove(1, 7);
    // INT64_MAX - 7 are left, so this asks for 7 more than there are and the amount stops at 0.
    controller.Remove(1, INT64_MAX);
    EXPECT_EQ(Held(1), 0);

    // While the item is infinite it reads as INT64_MAX and a removal takes nothing. The real
    // amount of 0 shows again afterwards.
    controller.ItemInventory().AddInfiniteItem(1);
    controller.Remove(1, 7);
    EXPECT_EQ(Held(1), INT64_MAX);
    controller.ItemInventory().RemoveInfiniteItem(1);
    EXPECT_EQ(Held(1), 0);
}

TEST_F(Inventories, ItStaysDirtyUntilASaveSucceeds) {
    saver->load();
    // No item 11 is held, so this changes nothing and the save succeeds without a push.
    controller.Remove(11, 1);
    EXPECT_TRUE(Save());
    EXPECT_TRUE(saver->pushes.empty());

    MakeItem(11, 2)->Claim("gift");
    saver->failing = true;
    EXPECT_FALSE(Save());
    saver->failing = false;
    // The first save pushes again, because the failure left the change unsaved. The second finds
    // nothing new, which makes two pushes in all.
    EXPECT_TRUE(Save() && Save());
    EXPECT_THAT(saver->pushes, testing::ElementsAre("1x10 11x2 ", "1x10 11x2 "));
}

TEST_F(Inventories, AnItemShowsInEveryViewOfItsKindOrElseInTheDefault) {
    const auto makeView = []() -> ToolView& { return Engine::SceneObject::Create("view").Add<ToolView>(); };
    auto& displayer = Engine::SceneObject::Create("item").Add<UI::ItemDataDisplayer>();
    displayer.itemDisplayers = {makeView(), makeView()};
    // The default view also gets items outside its own kind: this view of Tool shows the plain
    // Medal below.
    displayer.defaultDisplayer = makeView();

    displayer.SetModel(MakeItem(11, 1)).Show();
    EXPECT_TRUE(displayer.itemDisplayers[0]->Model() && displayer.itemDisplayers[1]->Model());
    EXPECT_FALSE(displayer.defaultDisplayer->Model());
    displayer.SetModel(MakeItem(1, 1)).Show();
    EXPECT_FALSE(displayer.itemDisplayers[0]->IsActiveAndEnabled());
    EXPECT_EQ(displayer.defaultDisplayer->Model()->ToString(), "Medal - 1");
}

}  // namespace
}  // namespace Zeltor::OtherModules::Inventory
