#pragma once
#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/StringPool.h"
#include "events/tickets/TicketHomeFixture.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "names/PoolNames.h"

// A quiet home with a fresh jigsaw run, and its screen opened as the home's layer.
class JigsawHomeTest : public TicketHomeTest {
protected:
    void SetUp() override {
        TicketHomeTest::SetUp();
        store()->setDoubleForKey("jigsaw_endtime", peaks::getNowSecs() + 5000);
        peaks::tickets::Jigsaw::reset();
    }
    peaks::tickets::LayerJigsaw* openJigsaw() {
        openQuietHome();
        peaks::showLayer(peaks::kLayerJigsaw);
        frames(40);
        return dynamic_cast<peaks::tickets::LayerJigsaw*>(
            home->getChildByName(peaks::getPoolString(pool::jigsaw_layer)));
    }
};
