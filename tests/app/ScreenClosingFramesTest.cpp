/*
 * Opens each listed screen from the registry, closes it, and checks the start and end frames its
 * timeline is then playing. The cases share one scene, so each removes the nodes it added before
 * the next begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/Screen.h"
#include "engine/layout/ActionTimeline.h"
#include "support/ScreenRegistry.h"
#include "support/StoreFixture.h"

// Screens whose layouts close on frames of their own must play those frames, not the screen
// base's default range that a constant of the same name used to stand for.
namespace {

struct ClosingCase {
    const char* screen;
    int from, to;
};

// Names must equal a registry entry's name exactly; an unmatched one ends the whole test at the
// null check.
constexpr ClosingCase kCases[] = {
    {"shell", 520, 535},
    {"dream dash shop", 182, 204},
    {"magical sale", 160, 180},
    {"wonder deals", 188, 211},
    {"piggy bank, opened", 200, 220},
    {"free coins", 200, 220},
    {"double reward", 400, 420},
};

class ScreenClosingFrames : public OfferSceneTest {};

TEST_F(ScreenClosingFrames, EachScreenClosesOnItsOwnFrames) {
    for (const ClosingCase& c : kCases) {
        SCOPED_TRACE(c.screen);
        const RegisteredScreen* entry = nullptr;
        // Kept in a local because entry points into this vector until the end of the pass.
        const std::vector<RegisteredScreen> screens = registeredScreens();
        for (const RegisteredScreen& s : screens)
            if (s.name == c.screen) entry = &s;
        ASSERT_NE(entry, nullptr);
        const std::vector<engine::Node*> before(scene->getChildren().begin(), scene->getChildren().end());
        auto* screen = dynamic_cast<ui::Screen*>(entry->make());
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
        frames(entry->openFrames);
        ASSERT_TRUE(screen->close());
        // One frame runs after close() before the timeline's range is read.
        frames(1);
        ASSERT_NE(screen->timeline(), nullptr);
        EXPECT_EQ(screen->timeline()->getStartFrame(), c.from);
        EXPECT_EQ(screen->timeline()->getEndFrame(), c.to);
        seconds(1.0f);
        // Walks a copy, since removeFromParent() changes the child list. Whatever is absent from
        // the snapshot goes, including nodes added while closing.
        for (engine::Node* n : std::vector<engine::Node*>(scene->getChildren().begin(), scene->getChildren().end()))
            if (std::find(before.begin(), before.end(), n) == before.end()) n->removeFromParent();
        frames(1);
    }
}

}  // namespace
