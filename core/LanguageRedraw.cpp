#include "core/LanguageRedraw.h"

#include <functional>
#include <string>

#include "core/LabelText.h"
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

void redrawChildren(engine::Node* root) {
    for (engine::Node* child : root->getChildren()) redrawLanguageTexts(child);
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

void redrawLanguageTexts(engine::Node* root) {
    if (root == nullptr) return;
    if (auto* label = dynamic_cast<engine::ui::Text*>(root)) {
        if (const auto* entry = dynamic_cast<const RememberedText*>(label->getComponent(componentName()))) {
            // Setting the text may replace the entry: read it first.
            const TextSource copy = entry->source;
            if (copy.shown != digest(label->getString())) {
                forgetTextId(label);
                return redrawChildren(root);
            }
            if (copy.boxWidth > 0 && copy.boxHeight > 0)
                setLabelText(label, copy.textId, copy.boxWidth, copy.boxHeight);
            else if (copy.lines > 1)
                setLabelText(label, copy.textId, copy.lines);
            else
                setLabelText(label, copy.textId);
        }
    }
    redrawChildren(root);
}

}  // namespace peaks
