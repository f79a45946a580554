#pragma once
#include <functional>

namespace engine {
class Node;
}

namespace peaks::cardgame {

// Opens a popup or layer over the table through its scene's arbiter, so one shows at a time:
// `open` adds it and returns it (nullptr when it showed nothing) now when nothing else shows,
// else once what shows has gone. Returns what opened now; nullptr when it waits or showed
// nothing. Off a scene it opens at once.
engine::Node* openOverTable(engine::Node* onTable, std::function<engine::Node*()> open);

}  // namespace peaks::cardgame
