/*
 * Passes the table's requests on to a card node; the animation and pose calls ignore a null card,
 * while setTouchEnabled needs a real one.
 */
#include "cardgame/table/CardOps.h"

namespace peaks::cardgame {

namespace cardops {

void setTouchEnabled(NodeCard* card, bool on) {
    if (card->touchButton) card->touchButton->setEnabled(on);
}

void playAnimation(NodeCard* card, CardAnimation animation) {
    if (card) card->playAnimation(animation);
}

void showPose(NodeCard* card, ShowType pose) {
    if (card) card->show(pose);
}

}  // namespace cardops

}  // namespace peaks::cardgame
