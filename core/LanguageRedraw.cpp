#include "core/LanguageRedraw.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/LabelText.h"
#include "core/Language.h"
#include "engine/base/Ref.h"
#include "engine/ui/Text.h"

namespace peaks {

namespace {

constexpr const char* kComponent = "LanguageTextId";

struct TextSource {
    int textId = 0;
    int lines = 1;
    float boxWidth = 0;
    float boxHeight = 0;
    // What the id gave: a label whose text was since set another way (setString) keeps that.
    size_t shown = 0;
};

size_t digest(const std::string& text) { return std::hash<std::string>()(text); }

struct RememberedText : engine::Ref {
    TextSource source;
};

const std::string& componentName() {
    static const std::string name = kComponent;
    return name;
}

struct OwnRedraw : engine::Ref {
    std::function<void()> redraw;
};

const std::string& ownRedrawName() {
    static const std::string name = "LanguageOwnRedraw";
    return name;
}

// A text of its own that a table gave in the language before is set to the same row's text now.
void retranslate(engine::ui::Text* label, int from) {
    std::string now;
    if (from < 0 || !LangTables::translate(label->getString(), from, getLanguage(), now) || now == label->getString())
        return;
    const int lines = 1 + static_cast<int>(std::count(label->getString().begin(), label->getString().end(), '\n'));
    if (lines > 1) setLabelText(label, now, lines);
    else setLabelText(label, now);
}

void redraw(engine::Node* root, int from) {
    if (root == nullptr) return;
    if (auto* label = dynamic_cast<engine::ui::Text*>(root)) {
        const auto* entry = dynamic_cast<const RememberedText*>(label->getComponent(componentName()));
        // Setting the text may replace the entry: read it first.
        const TextSource copy = entry != nullptr ? entry->source : TextSource{};
        if (entry != nullptr && copy.shown != digest(label->getString())) forgetTextId(label);
        if (entry == nullptr || copy.shown != digest(label->getString()))
            retranslate(label, from);
        else if (copy.boxWidth > 0 && copy.boxHeight > 0)
            setLabelText(label, copy.textId, copy.boxWidth, copy.boxHeight);
        else if (copy.lines > 1)
            setLabelText(label, copy.textId, copy.lines);
        else
            setLabelText(label, copy.textId);
    }
    // A screen's redraw may change the children: walk those there were, each kept alive.
    const std::vector<engine::RefPtr<engine::Node>> children(root->getChildren().begin(), root->getChildren().end());
    for (const auto& child : children) redraw(child.get(), from);
    // After the texts under it, so what the node sets from strings has the last word.
    if (auto* own = dynamic_cast<OwnRedraw*>(root->getComponent(ownRedrawName()))) {
        const engine::RefPtr<engine::Ref> keep(own);
        if (own->redraw) own->redraw();
    }
}

}  // namespace

void rememberTextId(engine::ui::Text* label, int textId, int lines, float boxWidth, float boxHeight) {
    if (label == nullptr) return;
    // Set again, the label keeps its entry: a text set on every change costs no memory.
    auto* entry = dynamic_cast<RememberedText*>(label->getComponent(componentName()));
    if (entry == nullptr) {
        entry = new RememberedText();
        label->setComponent(componentName(), entry);
        entry->release();
    }
    entry->source = {textId, lines, boxWidth, boxHeight, digest(label->getString())};
}

void forgetTextId(engine::ui::Text* label) {
    if (label != nullptr && label->getComponent(componentName()) != nullptr) label->setComponent(componentName(), nullptr);
}

int rememberedTextId(const engine::ui::Text* label) {
    const auto* entry =
        label != nullptr ? dynamic_cast<const RememberedText*>(label->getComponent(componentName())) : nullptr;
    return entry != nullptr ? entry->source.textId : -1;
}

void redrawLanguageTexts(engine::Node* root) { redraw(root, -1); }

void redrawLanguageTexts(engine::Node* root, int fromLanguage) { redraw(root, fromLanguage); }

void redrawOnLanguageSwitch(engine::Node* node, std::function<void()> redraw) {
    if (node == nullptr) return;
    auto* own = new OwnRedraw();
    own->redraw = std::move(redraw);
    node->setComponent(ownRedrawName(), own);
    own->release();
}

}  // namespace peaks
