#pragma once
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "merge/MergeBoardModel.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"
#include "support/CoreFixture.h"

// A fresh store at a fixed time and seed, with a board of chosen items.
class MergeTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2027, 1, 10, 12, 0, 0);
        engine::RandomSource::get().fixSeed(7);
        peaks::setCurrentLevel(30);
    }
    // An empty stored plate except for the given cells; the board loads it.
    void loadBoard(std::initializer_list<std::pair<peaks::merge::BoardCell, peaks::merge::MergeItem>> cells) {
        peaks::merge::MergeBoardModel empty;
        for (const auto& [c, item] : cells) empty.setItem(c, item);
        peaks::merge::writeText(keys::merge_plate, empty.plateText());
        board.init(peaks::getNowSecs());
    }
    peaks::merge::MergeBoardModel board;
};
