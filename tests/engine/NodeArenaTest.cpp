#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/SizeClassPool.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeArena.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

bool onALine(const void* p) { return reinterpret_cast<uintptr_t>(p) % 64 == 0; }

using NodeArena = EngineTest;

TEST_F(NodeArena, EverySizeGetsALineOfItsOwnAndSmallOnesAreReused) {
    struct Case {
        size_t size;
        bool pooled;
    };
    const Case cases[] = {{1, true}, {64, true}, {65, true}, {256, true}, {2048, true}, {2049, false}, {10000, false}};
    for (const Case& c : cases) {
        void* a = nodearena::allocate(c.size);
        void* b = nodearena::allocate(c.size);
        ASSERT_TRUE(onALine(a) && onALine(b)) << c.size;
        ASSERT_NE(a, b) << c.size;
        // Both whole and apart: writing one leaves the other as it was.
        std::memset(a, 0xAB, c.size);
        std::memset(b, 0xCD, c.size);
        EXPECT_EQ(static_cast<unsigned char*>(a)[c.size - 1], 0xAB) << c.size;
        nodearena::release(b, c.size);
        void* again = nodearena::allocate(c.size);
        if (ENGINE_POOLS_POOLED && c.pooled) {
            EXPECT_EQ(again, b) << c.size << ": a freed slot goes to the next of its size";
        }
        nodearena::release(again, c.size);
        nodearena::release(a, c.size);
    }
}

// A node with room for more than the arena keeps, as a large widget has.
struct LargeNode : Node {
    ENGINE_CREATE_FUNC(LargeNode)
    char payload[4000] = {};
};

TEST_F(NodeArena, NodesMadeInARowLieSideBySideWhateverIsAllocatedBetween) {
    // Slots freed by earlier tests are taken first, in any order; after them new nodes
    // follow one another in memory.
    std::vector<Node*> nodes;
    std::vector<std::unique_ptr<std::string>> between;
    size_t run = 0;
    for (int i = 0; i < 50000 && run < 50; ++i) {
        Node* n = Node::create();
        n->retain();
        EXPECT_TRUE(onALine(n)) << i;
        const bool next = !nodes.empty() && reinterpret_cast<char*>(n) - reinterpret_cast<char*>(nodes.back()) ==
                                                static_cast<std::ptrdiff_t>(sizeof(Node));
        run = next ? run + 1 : 0;
        nodes.push_back(n);
        between.push_back(std::make_unique<std::string>(100, 'x'));
    }
    if (ENGINE_POOLS_POOLED) {
        EXPECT_GE(run, 50u);
    }
    LargeNode* large = LargeNode::create();
    EXPECT_TRUE(onALine(large));
    large->payload[3999] = 1;
    for (Node* n : nodes) n->release();
}

}  // namespace
