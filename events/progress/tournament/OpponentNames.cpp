/*
 * Draws distinct names for generated opponents from a fixed table by shuffling indexes, which
 * leaves the table itself untouched.
 */
#include "events/progress/tournament/OpponentNames.h"

#include <algorithm>
#include <array>

#include "core/Random.h"

namespace peaks::progress {

namespace {
// Short names that read as names across the game's languages.
constexpr std::array<const char*, 72> kNames = {
    "Anna",  "Lucas",  "Mia",    "Noah",  "Emma",   "Leon",   "Sofia", "Hugo",   "Lina",  "Oscar", "Eva",
    "Mateo", "Nora",   "Felix",  "Ida",   "Jonas",  "Clara",  "Tomas", "Elena",  "Marco", "Aiko",  "Kenji",
    "Yuna",  "Minho",  "Mei",    "Wei",   "Priya",  "Arjun",  "Ravi",  "Sana",   "Omar",  "Leila", "Ali",
    "Zeynep", "Emir",  "Ivan",   "Olga",  "Pavel", "Nadia",  "Jan",    "Ewa",   "Karel", "Petra", "Lars",
    "Freya", "Mikko",  "Aino",   "Sven",  "Astrid", "Nils",  "Carla", "Diego",  "Lucia", "Pedro", "Ana",
    "Paulo", "Bruna",  "Dewi",   "Budi",  "Siti",  "Anong",  "Niran", "Tenzin", "Pema",  "Karma", "Rosa",
    "Max",   "Julia",  "Theo",   "Alma",  "Iris",  "Milo"};
}  // namespace

// A negative count gives an empty list, and a count above 72 gives 72 names, so callers that index
// the result must not ask for more than the table holds.
std::vector<std::string> pickOpponentNames(int count) {
    std::array<int, kNames.size()> order{};
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // A partial Fisher-Yates draw: the first `count` entries are distinct and uniform.
    const int n = std::clamp(count, 0, static_cast<int>(order.size()));
    for (int i = 0; i < n; ++i) {
        // Picks from the entries not yet drawn: i = 0 chooses among 0 to 71, i = 70 between 70 and
        // 71. This relies on randInt() not being negative. Swapping moves the chosen index out of
        // later draws, which prevents duplicates.
        const int j = i + randInt() % (static_cast<int>(order.size()) - i);
        std::swap(order[i], order[j]);
    }
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.emplace_back(kNames[order[i]]);
    return names;
}

}  // namespace peaks::progress
