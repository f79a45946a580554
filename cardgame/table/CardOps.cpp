#include "cardgame/table/CardOps.h"

namespace peaks::cardgame {

namespace cardops {

void setTouchEnabled(NodeCard* card, bool on) {
    if (card->touchButton) card->touchButton->setEnabled(on);
}

void playAnimation(NodeCard* card, int animation) { card->playAnimation(static_cast<CardAnimation>(animation)); }

void showPose(NodeCard* card, int pose) { card->show(static_cast<ShowType>(pose)); }

}  // namespace cardops

}  // namespace peaks::cardgame
