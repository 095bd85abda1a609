/*
 * Checks the queue and list pools through a subclass that records their hooks and can make
 * creation fail on a chosen call. The tests take and return shared handles, then compare the
 * serials handed out, the usable count and the hook string, so refill size, order and error
 * recovery are seen from the outside. Each test builds its own pools, which is why serials start
 * again at 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Render/GenericUtils/Pools.h"
#include "Support/LogCapture.h"

using namespace Render::GenericUtils::Pools;

namespace {

struct Item {
    int serial;
};
using Handle = std::shared_ptr<Item>;

// Records the hooks, so the tests can tell the order of calls.
template <class Base>
class Counting : public Base {
public:
    Handle Create() override {
        // Counts from 1, and 0 turns the failure off. With failAt 4 and three items made, 3 + 1
        // matches, so the fourth call throws before made grows.
        if (failAt && made + 1 == failAt) throw std::runtime_error("out of views");
        return std::make_shared<Item>(Item{++made});
    }
    int made = 0;
    int failAt = 0;
    std::string hooks;

protected:
    void OnCreate(Handle&) override { hooks += 'c'; }
    void OnGet(Handle&) override { hooks += 'g'; }
    void OnRecycle(Handle&) override { hooks += 'r'; }
};

TEST(Pools, AnEmptyPoolGrowsByEight) {
    Counting<QueuePool<Handle>> pool;
    Handle first = pool.Get();
    EXPECT_EQ(first->serial, 1);
    EXPECT_EQ(pool.UsableCount(), 7u);
    // Eight creations and then one get: the refill is complete before an item is handed out.
    EXPECT_EQ(pool.hooks, "ccccccccg");

    Counting<ListPool<Handle>> stack;
    EXPECT_EQ(stack.Get()->serial, 8);  // the last one made
    EXPECT_EQ(stack.UsableCount(), 7u);
}

TEST(Pools, QueueHandsOutInRecycleOrderAndListTheLastFirst) {
    Counting<QueuePool<Handle>> queue;
    Counting<ListPool<Handle>> list;
    auto a = std::make_shared<Item>(Item{100});
    auto b = std::make_shared<Item>(Item{200});
    // The casts give both pools one pointer type, which the initializer list needs.
    for (IPool<Handle>* pool : {static_cast<IPool<Handle>*>(&queue), static_cast<IPool<Handle>*>(&list)}) {
        pool->Recycle(a);
        pool->Recycle(b);
    }
    EXPECT_EQ(queue.Get(), a);
    EXPECT_EQ(queue.Get(), b);
    EXPECT_EQ(list.Get(), b);
    EXPECT_EQ(list.Get(), a);
    EXPECT_EQ(queue.made + list.made, 0);
}

TEST(Pools, ADuplicateIsRefusedOnce) {
    Testing::LogCapture log;
    Counting<QueuePool<Handle>> pool;
    auto item = std::make_shared<Item>(Item{1});
    pool.Recycle(item);
    pool.Recycle(item);
    EXPECT_EQ(pool.UsableCount(), 1u);
    EXPECT_EQ(pool.hooks, "r");
    EXPECT_EQ(log.Texts(Core::LogLevel::Error), std::vector<std::string>{"Duplicate item in pool."});
}

TEST(Pools, UntypedFaceIgnoresItemsOfAnotherType) {
    Counting<ListPool<Handle>> pool;
    IPool<>& untyped = pool;
    untyped.RecycleAny(std::string("not a view"));
    EXPECT_EQ(untyped.UsableCount(), 0u);
    untyped.RecycleAny(std::make_shared<Item>(Item{5}));
    EXPECT_EQ(std::any_cast<Handle>(untyped.GetAny())->serial, 5);
    // CreateAny makes this pool's first own item, serial 1, and does not add it to the usable
    // ones.
    EXPECT_EQ(std::any_cast<Handle>(untyped.CreateAny())->serial, 1);
    EXPECT_EQ(untyped.UsableCount(), 0u);
}

TEST(Pools, AFailingCreateReachesTheCallerAndKeepsWhatWasMade) {
    Counting<QueuePool<Handle>> pool;
    pool.failAt = 4;
    EXPECT_THROW(pool.Get(), std::runtime_error);
    // The three items made before the throw stay in the pool.
    EXPECT_EQ(pool.UsableCount(), 3u);
    pool.failAt = 0;
    EXPECT_EQ(pool.Get()->serial, 1);  // the lock was released
}

}  // namespace
