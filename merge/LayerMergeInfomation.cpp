/*
 * Shows one item chain as a row of numbered entries, with the item's own level framed. openOn is
 * the way in: it creates the popup, which lets init find the panel and the name label, then fills
 * it through setItem and adds it to the parent. setItem can run again for another item, since it
 * sets the entries' visibility, pictures and locks afresh and moves the one frame sprite.
 */
#include "merge/LayerMergeInfomation.h"

#include <algorithm>
#include <string>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"
#include "merge/MergeCollection.h"
#include "merge/MergePictures.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
const char* const kName = "LayerMergeInfomation";
constexpr int kTitleText = 406, kAboutText = 407, kTopText = 408, kChainNames = 449, kTextLines = 2;

void showPicture(engine::Node* node, MergeItemType type, int level) {
    auto* picture = dynamic_cast<engine::Sprite*>(node);
    if (picture != nullptr) picture->setSpriteFrame(getSpriteName(type, level));
}
}  // namespace

void LayerMergeInfomation::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    ui::addLayoutTexts(texts, pool::layer_merge_infomation_csb, {kTitleText, kAboutText, kTopText});
    // Names of all chains are joined into one string, so a single text covers whichever chain is
    // opened. Types start at 1, so the first name has text id 450.
    std::string names = " lv.";
    for (MergeItemType type = 1; type <= kChainCount; ++type) names += getStringById(kChainNames + type);
    texts.push_back({pool::layer_merge_infomation_csb, {}, names});
}

bool LayerMergeInfomation::init() {
    loadMergePictures();
    playEffect(sfx::browser_accessiblequickly_cli_isolation);
    if (!openPopup(pool::layer_merge_infomation_csb, kOpenTo)) return false;
    panel_ = child({pool::panel_frame});
    close_ = onButton(panel_, {pool::close_button}, [this] {
        if (close()) playEffect(sfx::browser_accessiblequickly_cli_isolation);
    });
    setLabelText(child<engine::ui::Text>(panel_, {pool::title_text}), kTitleText);
    setLabelText(child<engine::ui::Text>(panel_, {pool::description}), kAboutText, kTextLines);
    setLabelText(child<engine::ui::Text>(panel_, {pool::text_label}), kTopText, kTextLines);
    name_ = child<engine::ui::Text>(panel_, {pool::chain_item_name});
    return true;
}

LayerMergeInfomation* LayerMergeInfomation::openOn(engine::Node* parent, MergeItem item, int z) {
    // The child name doubles as the guard against a second popup: while one hangs on this parent,
    // another call returns nullptr before any sound is played.
    if (parent == nullptr || item.empty() || parent->getChildByName(kName) != nullptr) return nullptr;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    auto* chain = create();
    if (chain == nullptr) return nullptr;
    chain->setItem(item.type, item.level);
    parent->addChild(chain, z, kName);
    return chain;
}

// Entries are found by name, the pooled prefix followed by the level. The result is also nullptr
// when the layout lacks the node, so callers check it even for a level in range.
engine::Node* LayerMergeInfomation::entry(int level) const {
    if (level < 1 || level > kEntries || panel_ == nullptr) return nullptr;
    engine::Node* levels = panel_->getChildByName("levels");
    return levels != nullptr ? levels->getChildByName(getPoolString(pool::item_slot_) + std::to_string(level)) : nullptr;
}

void LayerMergeInfomation::setItem(MergeItemType type, int level) {
    const int top = maxLevel(type);
    // A type without levels leaves the popup as it was. Otherwise the level is brought into the
    // chain: with a top of 8, level 12 is shown as 8 and level 0 as 1.
    if (top < 1) return;
    level = std::clamp(level, 1, top);
    setLabelText(name_, getStringById(kChainNames + type) + " lv." + std::to_string(level));
    showPicture(child(panel_, {pool::picture}), type, level);
    // All entries are visited, not just those up to the top, so that entries left visible by a
    // longer chain are hidden for a shorter one.
    for (int i = 1; i <= kEntries; ++i) {
        engine::Node* e = entry(i);
        if (e == nullptr) continue;
        e->setVisible(i <= top);
        if (i > top) continue;
        const bool reached = MergeCollection::isUnlocked(type, i);
        setLabelText(textChild(e), std::to_string(i));
        engine::Node* picture = poolChild(e, pool::picture);
        if (picture != nullptr) picture->setVisible(reached);
        if (reached) showPicture(picture, type, i);
        if (engine::Node* lock = poolChild(e, pool::lock)) lock->setVisible(!reached);
    }
    // The item's own level is framed, as the board frames a selected item.
    if (!current_) current_ = engine::Sprite::createWithSpriteFrameName(kSelectionPicture);
    // The frame may still hang on the entry of an earlier item, and a node must leave its parent
    // before it is added to another. The RefPtr keeps the sprite alive in between.
    current_->removeFromParent();
    if (engine::Node* e = entry(level)) {
        current_->setPosition(0, 0);
        e->addChild(current_.get(), 1);
    }
}

}  // namespace peaks::merge
