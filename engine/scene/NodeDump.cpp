/*
 * Writes a scene tree as indented text, one line per node. dumpNode writes the fields common to
 * all nodes, calls dumpOwnParts for what a sprite, text or widget adds and dumpActions for what
 * runs on the node, then calls itself for the children in draw order. They all append to the one
 * string dumpTree made, and the tree itself is only read.
 */
#include "engine/scene/NodeDump.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/label/LabelBMFont.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// For short fields only: a result over 159 characters is cut to fit the buffer. Names, paths and
// texts can be longer, so they are appended to out directly. Numbers printed with %g keep six
// significant digits: 100.00001 and 100 read the same.
void add(std::string& out, const char* format, auto... values) {
    char line[160];
    std::snprintf(line, sizeof line, format, values...);
    out += line;
}

void dumpSprite(const Sprite& s, std::string& out) {
    // Frame and texture may each be null; a dash then keeps the field in place.
    const SpriteFrame* frame = s.getSpriteFrame();
    const Texture2D* texture = s.getTexture();
    const Rect r = s.getTextureRect();
    out += " frame=";
    out += frame ? frame->getName() : "-";
    out += " texture=";
    out += texture ? texture->getPath() : "-";
    add(out, " rect=%g,%g,%g,%g flip=%d%d effect=%d placeholder=%d", r.origin.x, r.origin.y, r.size.width,
        r.size.height, s.isFlippedX(), s.isFlippedY(), s.getGLProgramState() != nullptr, s.isPlaceholder());
}

// Separate tests rather than an else chain: a node that is both a widget and a button writes the
// fields of both.
void dumpOwnParts(const Node& n, std::string& out) {
    if (const auto* s = dynamic_cast<const Sprite*>(&n)) dumpSprite(*s, out);
    if (const auto* t = dynamic_cast<const ui::Text*>(&n)) out += " text=" + t->getString();
    if (const auto* t = dynamic_cast<const ui::TextBMFont*>(&n)) out += " text=" + t->getString();
    if (const auto* l = dynamic_cast<const Label*>(&n)) out += " text=" + l->getString();
    if (const auto* l = dynamic_cast<const LabelBMFont*>(&n)) out += " text=" + l->getString();
    if (const auto* w = dynamic_cast<const ui::Widget*>(&n))
        add(out, " touch=%d enabled=%d highlighted=%d listening=%d callback=%d", w->isTouchEnabled(), w->isEnabled(),
            w->isHighlighted(), w->isListening(), w->hasTouchEventListener());
    if (const auto* b = dynamic_cast<const ui::Button*>(&n)) {
        add(out, " presslook=%d", b->isPressLookEnabled());
        // The sprite a button shows at the moment is written with the same fields as a sprite
        // node.
        if (const Sprite* shown = b->getShownRenderer()) dumpSprite(*shown, out);
    }
}

void dumpActions(const Node& n, std::string& out) {
    std::vector<const Action*> actions;
    n.getActionManager()->runningActionsOf(&n, actions);
    for (const Action* a : actions) {
        add(out, " action[tag=%d ", a->getTag());
        // The name typeid gives depends on the compiler, so dumps compare only between builds that
        // name types alike.
        out += typeid(*a).name();
        if (const auto* t = dynamic_cast<const ActionTimeline*>(a))
            add(out, " frames=%d-%d at=%d loop=%d playing=%d", t->getStartFrame(), t->getEndFrame(),
                t->getCurrentFrame(), t->isLooping(), t->isPlaying());
        out += "]";
    }
    // Only the numbers of pending calls and listeners are written, not what they would do.
    add(out, " calls=%zu listeners=%zu", n.getActionManager()->getNumberOfPendingCalls(&n),
        n.getEventDispatcher()->listenerCountFor(&n));
}

void dumpNode(const Node& n, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += typeid(n).name();
    out += " '" + n.getName() + "'";
    const Vec2& p = n.getPosition();
    const Vec2& a = n.getAnchorPoint();
    const Size& size = n.getContentSize();
    const Vec3 r = n.getRotation3D();
    const Color3B& c = n.getColor();
    const Color3B& dc = n.getDisplayedColor();
    add(out, " tag=%d z=%d gz=%g visible=%d", n.getTag(), n.getLocalZOrder(), n.getGlobalZOrder(), n.isVisible());
    add(out, " opacity=%d/%d color=%d,%d,%d/%d,%d,%d cascade=%d%d", n.getOpacity(), n.getDisplayedOpacity(), c.r, c.g,
        c.b, dc.r, dc.g, dc.b, n.isCascadeOpacityEnabled(), n.isCascadeColorEnabled());
    add(out, " pos=%g,%g anchor=%g,%g size=%g,%g ignore=%d", p.x, p.y, a.x, a.y, size.width, size.height,
        n.isIgnoreAnchorPointForPosition());
    add(out, " scale=%g,%g rot=%g,%g,%g skew=%g,%g", n.getScaleX(), n.getScaleY(), r.x, r.y, r.z, n.getSkewX(),
        n.getSkewY());
    dumpOwnParts(n, out);
    dumpActions(n, out);
    out += '\n';
    // Draw order: by z, then by arrival (arrival numbers themselves differ from tree to tree).
    std::vector<const Node*> children(n.getChildren().begin(), n.getChildren().end());
    // Sorts a copy, so dumping leaves the child list as it was. With z 1, 0, 0 and arrivals 5, 7,
    // 6 the children come out as arrivals 6, 7, 5.
    std::stable_sort(children.begin(), children.end(), [](const Node* x, const Node* y) {
        if (x->getLocalZOrder() != y->getLocalZOrder()) return x->getLocalZOrder() < y->getLocalZOrder();
        return x->getOrderOfArrival() < y->getOrderOfArrival();
    });
    for (const Node* child : children) dumpNode(*child, depth + 1, out);
}

}  // namespace

std::string dumpTree(const Node* root) {
    std::string out;
    // A null root gives an empty string.
    if (root) dumpNode(*root, 0, out);
    return out;
}

}  // namespace engine
