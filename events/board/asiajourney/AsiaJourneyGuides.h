#pragma once

namespace engine {
class Node;
}

namespace peaks::board {

// The journey's one-time guides on the running scene's guide layer. The six steps show in order
// (the tutorial step of the record), the task and balloon guides once each; every call returns
// true when it showed its guide and does nothing otherwise.
bool tryShowAsiaJourneyGuide1(engine::Node* rollButton);  // the board opened: roll the die
bool tryShowAsiaJourneyGuide2(engine::Node* piece);       // the first landing: what cells pay
bool tryShowAsiaJourneyGuide3(engine::Node* buildButton); // the first building reached
bool tryShowAsiaJourneyGuide4(engine::Node* rollButton);  // the building screen: points are levels
bool tryShowAsiaJourneyGuide5(engine::Node* coinReward);  // after its first throw: the bonus hour
bool tryShowAsiaJourneyGuide6(engine::Node* taskIcon);    // back on the board: the tasks
bool tryShowAsiaJourneyBuildGuide(engine::Node* taskText);
bool tryShowAsiaJourneyBalloonGuide(engine::Node* piece);

}  // namespace peaks::board
