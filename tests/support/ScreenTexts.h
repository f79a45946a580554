#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/PoolNodes.h"
#include "core/StringPool.h"
#include "core/ui/TextWarmUp.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"

// Each text a screen names for loading ahead must name a label of its layout, read at the size
// the built label gets: a path that drifted from the layout would load glyphs nobody draws.
inline void expectScreenTextsNameTheirLabels(const std::vector<peaks::ui::ScreenText>& texts) {
    ASSERT_FALSE(texts.empty());
    for (const peaks::ui::ScreenText& t : texts) {
        std::string where = peaks::getPoolString(t.layout);
        engine::Node* node = engine::CSLoader::createNode(where);
        for (PoolSlot slot : t.path) {
            where += "/" + peaks::getPoolString(slot);
            node = node ? peaks::poolChild(node, slot) : nullptr;
        }
        auto* label = dynamic_cast<engine::ui::Text*>(node);
        if (label == nullptr && node != nullptr) label = peaks::textChild(node);
        ASSERT_NE(label, nullptr) << where;
        EXPECT_FALSE(t.text.empty()) << where;
        EXPECT_GT(peaks::ui::screenTextSize(t), 0) << where;
        EXPECT_FLOAT_EQ(peaks::ui::screenTextSize(t), label->getFontSize()) << where;
    }
}
