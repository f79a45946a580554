/*
 * Exercises the node tree through the engine fixture: ownership, child order, enter and exit,
 * clean-up, cascading colours and transforms. The tests build small trees, run frames where a
 * scene must enter or the autorelease pool must drain, and then read the nodes back. ProbeNode
 * supplies counts of live objects, entries and exits, while DropsSibling and Meddler change the
 * tree from inside its own callbacks. Expected colours and opacities are recomputed from the
 * parents by separate recursive functions, so a stale stored value in a node shows up as a
 * mismatch.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Counts its live instances in a static and its own entries and exits in fields. Each override
// calls the base first, so a count rises only once the engine's own enter or exit work has
// returned.
class ProbeNode : public Node {
public:
    ENGINE_CREATE_FUNC(ProbeNode)
    static int alive;
    int entered = 0, exited = 0;
    ProbeNode() { ++alive; }
    ~ProbeNode() override { --alive; }
    void onEnter() override {
        Node::onEnter();
        ++entered;
    }
    void onExit() override {
        Node::onExit();
        ++exited;
    }
};
// Shared by the whole test program, so a test that reads it sets it to 0 before creating its first
// probe.
int ProbeNode::alive = 0;

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}
}  // namespace

using NodeTree = EngineTest;

TEST_F(NodeTree, AutoreleasedNodeDiesAtFrameEndUnlessRetained) {
    // Two probes are created but only one gets a parent. The frame's end drops the creation
    // reference of both, which leaves alive at 1; taking the second from the scene drops its last
    // reference and destroys it at once, without waiting for another frame.
    ProbeNode::alive = 0;
    ProbeNode::create();
    Node* kept = ProbeNode::create();
    Scene* scene = Scene::create();
    scene->addChild(kept);
    director()->runWithScene(scene);
    frames(1);
    EXPECT_EQ(ProbeNode::alive, 1);
    kept->removeFromParent();
    EXPECT_EQ(ProbeNode::alive, 0);
}

TEST_F(NodeTree, ChildLookupIsDirectOnly) {
    Node* root = Node::create();
    Node* a = Node::create();
    Node* deep = Node::create();
    root->addChild(a, 0, "Text");
    a->addChild(deep, 0, "Panel");
    EXPECT_EQ(root->getChildByName("Text"), a);
    // "Panel" is a grandchild of root, so the search must stop at the first level and return null
    // rather than descend. The tag lookup below follows the same rule.
    EXPECT_EQ(root->getChildByName("Panel"), nullptr);
    EXPECT_EQ(a->getChildByName("Panel"), deep);
    deep->setTag(7);
    EXPECT_EQ(a->getChildByTag(7), deep);
    EXPECT_EQ(root->getChildByTag(7), nullptr);
}

// Children with equal z keep their order of arrival: z values 0 1 0 1 give n0, n2, n1, n3.
// Changing a z counts as a new arrival, so n0 raised to 1 goes behind n1 and n3, although it was
// added before them.
TEST_F(NodeTree, LocalZOrderSortsStablyAndCanChangeAtRunTime) {
    Node* root = Node::create();
    Node* n[4];
    for (int i = 0; i < 4; ++i) {
        n[i] = Node::create();
        root->addChild(n[i], i % 2);  // z: 0 1 0 1
    }
    root->sortAllChildren();
    Node::Children want{n[0], n[2], n[1], n[3]};
    EXPECT_EQ(root->getChildren(), want);
    n[0]->setLocalZOrder(1);  // moves behind the others of z 1 that arrived earlier
    root->sortAllChildren();
    want = {n[2], n[1], n[3], n[0]};
    EXPECT_EQ(root->getChildren(), want);
}

// Many children, z orders changed in rounds: always by z, then by order of arrival.
TEST_F(NodeTree, ManyChildrenSortByZThenArrivalAfterEachRoundOfChanges) {
    Node* root = Node::create();
    std::vector<Node*> kids;
    for (int i = 0; i < 60; ++i) {
        kids.push_back(Node::create());
        // Spreads the children over z -2 to 2 out of order: the first five get -2, 0, 2, -1, 1,
        // and the pattern then repeats, so each z is shared by twelve children.
        root->addChild(kids.back(), (i * 7) % 5 - 2);
    }
    for (int round = 0; round < 4; ++round) {
        // Every round starts at another child and takes a longer stride: round 0 changes 0, 3, 6
        // and so on, round 1 changes 1, 5, 9. The sort therefore meets a list that is partly in
        // order already.
        for (int i = round; i < 60; i += 3 + round) kids[static_cast<size_t>(i)]->setLocalZOrder((i + round) % 4 - 1);
        root->sortAllChildren();
        const Node::Children& sorted = root->getChildren();
        ASSERT_EQ(sorted.size(), 60u);
        // Comparing neighbours is enough, since the ordering is transitive. The arrival test is
        // strict, so two children with the same z and the same arrival number would fail.
        for (size_t i = 1; i < sorted.size(); ++i) {
            const Node* a = sorted[i - 1];
            const Node* b = sorted[i];
            EXPECT_TRUE(a->getLocalZOrder() < b->getLocalZOrder() ||
                        (a->getLocalZOrder() == b->getLocalZOrder() && a->getOrderOfArrival() < b->getOrderOfArrival()))
                << "round " << round << " at " << i;
        }
    }
}

TEST_F(NodeTree, EnterAndExitFollowTheRunningScene) {
    Scene* scene = Scene::create();
    auto* p = ProbeNode::create();
    scene->addChild(p);
    // Being added to a scene that is not running yet does not enter a node; that happens when the
    // scene itself enters. Below, a child added to a running parent enters inside addChild, with
    // no frame between.
    EXPECT_EQ(p->entered, 0);
    director()->runWithScene(scene);
    frames(1);
    EXPECT_EQ(p->entered, 1);
    auto* late = ProbeNode::create();
    p->addChild(late);
    EXPECT_EQ(late->entered, 1);
    // This reference carries the node from one parent to the next. It is released once the scene
    // holds the node again.
    late->retain();
    late->removeFromParent();
    EXPECT_EQ(late->exited, 1);
    // A retained node can be given a new parent.
    scene->addChild(late);
    EXPECT_EQ(late->getParent(), scene);
    EXPECT_EQ(late->entered, 2);
    late->release();
}

TEST_F(NodeTree, RemovingWithCleanupStopsSchedules) {
    Scene* scene = Scene::create();
    Node* n = Node::create();
    scene->addChild(n);
    director()->runWithScene(scene);
    frames(1);  // the scene enters at the end of its first frame
    int ticks = 0;
    // An interval of 0 ticks once a frame, hence 3 after three frames. The callback writes to a
    // local of this test, so it must not run after the test returns.
    n->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    frames(3);
    EXPECT_EQ(ticks, 3);
    // The scene holds the only reference by now, and the node must outlive its removal so that
    // isScheduled can be asked.
    n->retain();
    n->removeFromParent();
    frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(n->isScheduled("tick"));
    n->release();
}

// A child whose clean-up drops its sibling, as a screen tearing down its popup might.
class DropsSibling : public Node {
public:
    ENGINE_CREATE_FUNC(DropsSibling)
    Node* sibling = nullptr;
    // The sibling pointer carries no reference, so the sibling must still be alive when this runs.
    // The removal changes the parent's child list while the parent may be walking it.
    void cleanup() override {
        Node::cleanup();
        if (sibling) sibling->removeFromParent();
    }
};

TEST_F(NodeTree, CleanupSurvivesAChildThatRemovesItsSibling) {
    ProbeNode::alive = 0;
    Node* parent = Node::create();
    // No scene holds this parent, so without the reference the frame below would destroy it
    // together with its children.
    parent->retain();
    auto* first = DropsSibling::create();
    parent->addChild(first);
    first->sibling = ProbeNode::create();
    parent->addChild(first->sibling);
    frames(1);  // only the parent holds the sibling now
    // The first child removes the second in the middle of this walk, and that removal destroys it.
    // The walk must neither touch the dead node nor skip past the end of the shortened list; one
    // child, the first, is left.
    parent->cleanup();
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(ProbeNode::alive, 0);
    parent->release();
}

// Does what it is given once it has entered or left, as a screen that swaps its parts might.
class Meddler : public Node {
public:
    ENGINE_CREATE_FUNC(Meddler)
    std::function<void()> afterEnter, afterExit;
    // The hook runs after the base call and before control returns to the parent, so what it
    // changes lands in the middle of the parent's walk over its children.
    void onEnter() override {
        Node::onEnter();
        if (afterEnter) afterEnter();
    }
    void onExit() override {
        Node::onExit();
        if (afterExit) afterExit();
    }
};

TEST_F(NodeTree, EnterAndExitWalksSurviveChildrenRemovedAndAddedOnTheWay) {
    ProbeNode::alive = 0;
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    Node* parent = Node::create();
    auto* meddler = Meddler::create();
    auto* removed = ProbeNode::create();
    removed->addChild(ProbeNode::create());
    // The RefPtrs keep these two alive through every removal below, so their counters can be read
    // at any point.
    RefPtr<ProbeNode> kept = ProbeNode::create();
    RefPtr<ProbeNode> added = ProbeNode::create();
    parent->addChild(meddler);
    parent->addChild(removed);
    parent->addChild(kept.get());
    meddler->afterEnter = [&] {
        removed->removeFromParent();
        parent->addChild(added.get());
    };
    // Enters parent, and with it the meddler first. Its hook takes out the second child before the
    // walk reaches it and appends a new one, which must be entered once and not again by the walk.
    scene->addChild(parent);
    // Still readable although it has no parent: its creation reference lasts until the end of the
    // next frame.
    EXPECT_EQ(removed->entered, 0);
    EXPECT_EQ(kept->entered, 1);
    EXPECT_EQ(added->entered, 1) << "entered once, when it was added";
    // The hook refers to the removed node, which dies in the next frame, and parent is entered
    // again further down. Left in place, the hook would then use a dead node.
    meddler->afterEnter = nullptr;
    frames(1);
    EXPECT_EQ(ProbeNode::alive, 2) << "the removed child and its own child are gone";
    // Leaving: the first child takes the second out on its way; the second leaves once.
    meddler->afterExit = [&] { kept->removeFromParent(); };
    // The scene's reference goes with the removal, so this one keeps parent and its children until
    // it is added again.
    parent->retain();
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(kept->exited, 1);
    EXPECT_EQ(added->exited, 1);
    EXPECT_FALSE(meddler->isRunning() || kept->isRunning() || added->isRunning());
    // The meddler and the added node remain; kept was taken out by the exit hook.
    ASSERT_EQ(parent->getChildrenCount(), 2u);
    // Removing them all at once: each leaves, and the list takes new children after.
    scene->addChild(parent);
    parent->release();
    meddler->afterExit = nullptr;
    EXPECT_EQ(added->entered, 2);
    parent->removeAllChildren();
    EXPECT_EQ(added->exited, 2);
    EXPECT_EQ(added->getParent(), nullptr);
    parent->addChild(added.get());
    EXPECT_EQ(added->entered, 3);
}

// The shown opacity is the node's own times its parent's over 255, cut to a whole number: 128 *
// 128 / 255 gives 64. A white child shows the parent's colour unchanged. With the parent's opacity
// cascade off, the child falls back to its own 128.
TEST_F(NodeTree, OpacityAndColourCascade) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setColor(Color3B(180, 180, 180));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(180, 180, 180));
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

// What a node shows, worked out from the whole chain of parents.
uint8_t expectedOpacity(const Node* n) {
    const Node* p = n->getParent();
    const int above = p && p->isCascadeOpacityEnabled() ? expectedOpacity(p) : 255;
    return static_cast<uint8_t>(n->getOpacity() * above / 255);
}
// The same rule for each channel, with white as the neutral value and a separate cascade flag.
Color3B expectedColor(const Node* n) {
    const Node* p = n->getParent();
    const Color3B above = p && p->isCascadeColorEnabled() ? expectedColor(p) : Color3B::WHITE;
    const Color3B& c = n->getColor();
    return Color3B(static_cast<uint8_t>(c.r * above.r / 255), static_cast<uint8_t>(c.g * above.g / 255),
                   static_cast<uint8_t>(c.b * above.b / 255));
}

TEST_F(NodeTree, DisplayedOpacityAndColourStayTrueThroughAnyOrderOfChanges) {
    // A chain of four under a root, and a side branch that nodes move to and from.
    std::vector<Node*> tree;
    Node* root = Node::create();
    root->retain();
    tree.push_back(root);
    for (int i = 0; i < 4; ++i) {
        Node* n = Node::create();
        tree.back()->addChild(n);
        tree.push_back(n);
    }
    Node* side = Node::create();
    root->addChild(side);
    tree.push_back(side);
    // Values that leave the shown value the same (0 under 0, 255 then 254 under 1) and ones that change it.
    const uint8_t opacities[] = {0, 255, 1, 254, 128, 128, 3, 0, 200};
    for (int step = 0; step < 400; ++step) {
        // step * 7 % 6 equals step % 6, so the nodes are taken in turn: 0 is the root, 1 to 4 the
        // chain, 5 the side branch. As 5 and 6 share no factor, every node meets every kind of
        // change within 30 steps.
        Node* n = tree[static_cast<size_t>(step * 7 % 6)];
        switch (step % 5) {
            case 0:
            case 1:
                n->setOpacity(opacities[step % 9]);
                break;
            case 2:
                n->setColor(Color3B(opacities[step % 9], opacities[(step + 4) % 9], 90));
                break;
            case 3:
                // The node index is step % 6, so this branch toggles opacity cascading on nodes 0
                // and 3 and colour cascading on the other four.
                if (step % 3 == 0) n->setCascadeOpacityEnabled(!n->isCascadeOpacityEnabled());
                else n->setCascadeColorEnabled(!n->isCascadeColorEnabled());
                break;
            default:
                // The last of the chain moves between its parent and the side branch.
                if (Node* last = tree[4]; last->getParent() == tree[3]) {
                    // Covers the gap in which neither parent holds the node. The move must also
                    // refresh the shown values, since the two parents may differ.
                    last->retain();
                    last->removeFromParentAndCleanup(false);
                    side->addChild(last);
                    last->release();
                } else {
                    last->retain();
                    last->removeFromParentAndCleanup(false);
                    tree[3]->addChild(last);
                    last->release();
                }
                break;
        }
        // Checks the whole tree after each change, so a descendant that was not updated is caught
        // at the step that left it stale.
        for (size_t i = 0; i < tree.size(); ++i) {
            ASSERT_EQ(tree[i]->getDisplayedOpacity(), expectedOpacity(tree[i])) << "node " << i << " step " << step;
            ASSERT_EQ(tree[i]->getDisplayedColor(), expectedColor(tree[i])) << "node " << i << " step " << step;
        }
    }
    root->release();
}

// One parent and child set-up with a point in the child's space and the world point it must map
// to. Rotation is in degrees, clockwise.
struct TransformCase {
    const char* name;
    Vec2 parentPos;
    float parentRot, parentScaleX, parentScaleY;
    Vec2 childPos, anchor;
    Size size;
    Vec2 local, world;
};

TEST_F(NodeTree, WorldAndNodeSpaceRoundTripThroughTheWholeTransform) {
    // Worked by hand: the anchor case puts the lower left corner at 100 - 20, 100 - 10; scale 2
    // gives (5 + 1) * 2 = 12; the mirror gives -(5 + 1) = -6.
    const TransformCase cases[] = {
        {"translate", {100, 50}, 0, 1, 1, {10, 20}, {0, 0}, {0, 0}, {0, 0}, {110, 70}},
        {"anchor", {0, 0}, 0, 1, 1, {100, 100}, {0.5f, 0.5f}, {40, 20}, {0, 0}, {80, 90}},
        {"clockwise 90", {0, 0}, 90, 1, 1, {0, 0}, {0, 0}, {0, 0}, {10, 0}, {0, -10}},
        {"scale 2", {0, 0}, 0, 2, 2, {5, 5}, {0, 0}, {0, 0}, {1, 1}, {12, 12}},
        {"mirror x", {0, 0}, 0, -1, 1, {5, 0}, {0, 0}, {0, 0}, {1, 0}, {-6, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        parent->setPosition(c.parentPos);
        parent->setRotation(c.parentRot);
        parent->setScale(c.parentScaleX, c.parentScaleY);
        Node* child = Node::create();
        child->setContentSize(c.size);
        child->setAnchorPoint(c.anchor);
        child->setPosition(c.childPos);
        parent->addChild(child);
        expectNear(child->convertToWorldSpace(c.local), c.world);
        // The way back needs an invertible transform, so no case uses a scale of 0.
        expectNear(child->convertToNodeSpace(c.world), c.local);
    }
}

TEST_F(NodeTree, BoundingBoxHonoursAnchorAndScale) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 100);
    n->setScale(2);
    // The scaled size is 200 by 100, centred on (200, 100): x runs from 100 to 300 and y from 50
    // to 150.
    Rect r = n->getBoundingBox();
    EXPECT_NEAR(r.getMinX(), 100, 1e-3);
    EXPECT_NEAR(r.getMaxY(), 150, 1e-3);
}

TEST_F(NodeTree, ThreeDRotationFoldsTheNode) {
    Node* n = Node::create();
    n->setRotation3D(Vec3(0, 60, 0));
    // Turning by 60 degrees about the y axis shortens x by cos 60, so 10 becomes 5, and leaves y
    // alone.
    expectNear(n->convertToWorldSpace(Vec2(10, 10)), Vec2(5, 10));
}
