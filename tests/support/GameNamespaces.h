#pragma once
// Tests name game classes without their folder's namespace.
namespace peaks {
namespace cardgame {}
namespace home {}
namespace app {}
namespace store {}
namespace board {}
namespace progress {}
namespace rungame {}
namespace dreamdash {}
}  // namespace peaks

using namespace peaks;
using namespace peaks::cardgame;
using namespace peaks::home;
using namespace peaks::app;
using namespace peaks::store;
using namespace peaks::board;
using namespace peaks::progress;
using namespace peaks::rungame;
using namespace peaks::dreamdash;
