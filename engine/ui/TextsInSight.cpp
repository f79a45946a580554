/*
 * Walks a node tree parent first, hands its labels to a callback, and uses that walk to render a
 * limited number of text textures ahead of drawing. For labels in sight it skips hidden subtrees
 * and repeats the scroll views' clips on the renderer's own clip stack, so the renderer can judge
 * each label. Once the callback returns false, the stopped flag turns the remaining node calls
 * into no-ops.
 */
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
    // Null for the whole tree: nothing is left out.
    Renderer* renderer;
    // Held by reference, so a Walk must not outlive the callback given to forEachLabel.
    const std::function<bool(Label*)>& each;
    bool stopped = false;

    // Takes null, so node can pass the result of its cast unchecked. The size is rounded up to
    // whole units for the clip test: 10.2 x 5 is tested as 11 x 5.
    void label(Label* text, const AffineTransform& t) {
        if (text == nullptr) return;
        if (renderer != nullptr) {
            if (!text->isVisible()) return;
            const Size& size = text->getContentSize();
            if (!renderer->isVisibleInClip(t, Size(std::ceil(size.width), std::ceil(size.height)))) return;
        }
        stopped = !each(text);
    }

    // As Node::visit and the scroll views' clips go.
    void node(Node* n, const AffineTransform& parent) {
        if (stopped || (renderer != nullptr && !n->isVisible())) return;
        const AffineTransform t = parent * n->getNodeToParentTransform();
        auto* view = renderer != nullptr ? dynamic_cast<ScrollView*>(n) : nullptr;
        if (view != nullptr) {
            const Size& size = view->getContentSize();
            renderer->pushClipRect(t.applyRect(Rect(0, 0, size.width, size.height)));
        }
        // A Text's label is not among its children, so the walk has to fetch it here and add the
        // label's own transform. For a node that is itself a Label, t already includes it.
        if (auto* text = dynamic_cast<Text*>(n)) {
            Label* l = text->getVirtualRenderer();
            label(l, t * l->getNodeToParentTransform());
        } else {
            label(dynamic_cast<Label*>(n), t);
        }
        for (Node* c : n->getChildren()) node(c, t);
        // A stopped walk still gets here, because stopping only makes the child calls return
        // early. Each pushed clip is thus popped again.
        if (view != nullptr) renderer->popClipRect();
    }
};

}  // namespace

// Walk reads a null renderer as "the whole tree", so a Sight request without a renderer must end
// here or it would give every label. The parent's world transform is the start value because node
// multiplies in the root's own.
void forEachLabel(Node* root, LabelsIn which, const std::function<bool(Label*)>& each) {
    Renderer* renderer = which == LabelsIn::Sight ? Director::getInstance()->getRenderer() : nullptr;
    if (root == nullptr || (which == LabelsIn::Sight && renderer == nullptr)) return;
    Node* parent = root->getParent();
    Walk walk{renderer, each};
    walk.node(root, parent != nullptr ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY);
}

// With `most` 2 and three labels in need, two are rendered and the third sets `more` and ends the
// walk. With `most` 0 nothing is rendered and the result just tells whether a label is waiting.
bool renderTextsInSight(Node* root, int most) {
    bool more = false;
    forEachLabel(root, LabelsIn::Sight, [&](Label* label) {
        if (!label->needsTextTexture()) return true;
        if (most == 0) {
            more = true;
            return false;
        }
        label->getTextTexture();
        --most;
        return true;
    });
    return more;
}

}  // namespace engine::ui
