#include "engine/ui/TextsInSight.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/label/Label.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

struct Walk {
    Renderer* renderer;
    int left;
    bool more = false;

    void label(Label* text, const AffineTransform& t) {
        if (text == nullptr || !text->isVisible() || !text->needsTextTexture()) return;
        const Size& size = text->getContentSize();
        if (!renderer->isVisibleInClip(t, Size(std::ceil(size.width), std::ceil(size.height)))) return;
        if (left == 0) {
            more = true;
            return;
        }
        text->getTextTexture();
        --left;
    }

    // As Node::visit and the scroll views' clips go.
    void node(Node* n, const AffineTransform& parent) {
        if (!n->isVisible() || more) return;
        const AffineTransform t = parent * n->getNodeToParentTransform();
        auto* view = dynamic_cast<ScrollView*>(n);
        if (view != nullptr) {
            const Size& size = view->getContentSize();
            renderer->pushClipRect(t.applyRect(Rect(0, 0, size.width, size.height)));
        }
        if (auto* text = dynamic_cast<Text*>(n)) {
            Label* l = text->getVirtualRenderer();
            label(l, t * l->getNodeToParentTransform());
        } else {
            label(dynamic_cast<Label*>(n), t);
        }
        for (Node* c : n->getChildren()) node(c, t);
        if (view != nullptr) renderer->popClipRect();
    }
};

}  // namespace

bool renderTextsInSight(Node* root, int most) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (root == nullptr || renderer == nullptr) return false;
    Node* parent = root->getParent();
    Walk walk{renderer, most};
    walk.node(root, parent != nullptr ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY);
    return walk.more;
}

}  // namespace engine::ui
