#pragma once
#include <string_view>

namespace engine {

// How a language groups the digits of a whole number, from ICU's locale data: the separator
// (kept to ',', '.' or a space, which every label font holds), the size of the group next to
// the units (3) and of the groups before it (2 in Hindi: 1,00,000), and how many digits the
// leading group needs before any separator is written (2 in Spanish and Polish: 1000, 10.000).
struct NumberGrouping {
    char separator = ',';
    int primary = 3;
    int secondary = 3;
    int minimumLeading = 1;
};

// The grouping of a language code ("de", "pt_BR"); the English one for an unknown code.
NumberGrouping numberGroupingFor(std::string_view locale);

}  // namespace engine
