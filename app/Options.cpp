/*
 * Turns the command line into an Options value, driven by one table that also produces the help
 * text. parseOptions splits each argument into name and value, finds its row, checks whether a
 * value is allowed or required, and lets the row's apply function convert, store and check it. The
 * first problem stops parsing with a message. Because usage reads the same rows, a new row is
 * parsed and documented at once.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace peaks::app {

namespace {

struct OptionRow {
    const char* name;
    const char* valueName;  // nullptr for a flag
    const char* help;
    // Returns false to reject the value; for a flag the string is empty. Some rows store before
    // they check, so the Options are not to be used after a failed parse.
    std::function<bool(Options&, const std::string&)> apply;
};

// Accepts a string only if the whole of it is a number in T's range: "12" passes, while "", "12x",
// "+5" and an overflowing number fail. "-5" passes for a signed T, which is why the rows check
// their own lower bounds.
template <class T>
bool toNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

const std::vector<OptionRow>& optionRows() {
    // Built on the first call and kept, so parseOptions can hold pointers to rows.
    static const std::vector<OptionRow> table = {
        {"--screenshot", "FILE", "render offscreen and write a PNG once the dealt table is idle (or after --frames)",
         [](Options& o, const std::string& v) { o.screenshot = v; return !v.empty(); }},
        {"--headless", nullptr, "run without a window, drawing nothing",
         [](Options& o, const std::string&) { o.headless = true; return true; }},
        {"--frames", "N", "run N frames, then stop",
         [](Options& o, const std::string& v) { return toNumber(v, o.frames) && o.frames >= 0; }},
        {"--data-dir", "DIR", "where the saved state lives",
         [](Options& o, const std::string& v) { o.dataDir = v; return !v.empty(); }},
        {"--assets", "DIR", "asset root (default: the built asset tree)",
         [](Options& o, const std::string& v) { o.assetDir = v; return !v.empty(); }},
        {"--level", "N", "save N as the current level and open its card table",
         [](Options& o, const std::string& v) { return toNumber(v, o.level) && o.level >= 1; }},
        {"--autoplay", "FIRST-LAST", "play these levels headless and print how each ended",
         [](Options& o, const std::string& v) {
             // Splits at the first dash: "3-12" gives 3 and 12, and "7-7" is a single level. "5-"
             // and "-3-5" fail, because one side is empty.
             const auto dash = v.find('-');
             if (dash == std::string::npos) return false;
             return toNumber(v.substr(0, dash), o.autoplayFirst) && toNumber(v.substr(dash + 1), o.autoplayLast) &&
                    o.autoplayFirst >= 1 && o.autoplayLast >= o.autoplayFirst;
         }},
        {"--every", "N", "with --autoplay, play only every N-th level of the range",
         [](Options& o, const std::string& v) { return toNumber(v, o.autoplayEvery) && o.autoplayEvery >= 1; }},
        {"--host-log", "FILE", "write the host's log of queries, messages and events",
         [](Options& o, const std::string& v) { o.hostLog = v; return !v.empty(); }},
        {"--wide", nullptr, "report a wide screen",
         [](Options& o, const std::string&) { o.wide = true; return true; }},
        {"--lang", "N", "report device language N (0..29)",
         [](Options& o, const std::string& v) { return toNumber(v, o.lang) && o.lang >= 0 && o.lang <= 29; }},
        {"--seed", "N", "fix the random seed so a run repeats",
         [](Options& o, const std::string& v) { return toNumber(v, o.seed) && o.seed >= 0; }},
        {"--help", nullptr, "show this text", [](Options& o, const std::string&) { o.help = true; return true; }},
    };
    return table;
}

}  // namespace

bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first '=', so --data-dir=a=b keeps "a=b" as its value.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& s : optionRows())
            if (arg == s.name) row = &s;
        if (!row) {
            error = "unknown option " + arg;
            return false;
        }
        // inlineValue, not an empty value, decides here: "--level=" is rejected by its row instead
        // of swallowing the next argument.
        if (row->valueName && !inlineValue) {
            if (i + 1 >= argc) {
                error = arg + " needs " + row->valueName;
                return false;
            }
            // The next argument is taken whatever it looks like, so "--frames --wide" reports
            // --wide as a bad value. Advancing i keeps the loop from reading it as an option.
            value = argv[++i];
        } else if (!row->valueName && inlineValue) {
            error = arg + " takes no value";
            return false;
        }
        if (!row->apply(out, value)) {
            error = "bad value for " + arg + ": " + value;
            return false;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (!out.screenshot.empty() && out.headless) {
        error = "--screenshot and --headless exclude each other";
        return false;
    }
    return true;
}

std::string usage() {
    auto left = [](const OptionRow& s) {
        return std::string("  ") + s.name + (s.valueName ? std::string(" ") + s.valueName : "");
    };
    // The descriptions start in one column, after the widest option.
    size_t width = 0;
    // The widest entry is "  --autoplay FIRST-LAST" with 23 characters, so shorter ones are padded
    // to 23 and two spaces follow.
    for (const OptionRow& s : optionRows()) width = std::max(width, left(s).size());
    std::string text = "usage: peaks [options]\n";
    for (const OptionRow& s : optionRows()) {
        std::string column = left(s);
        column.resize(width, ' ');
        text += column + "  " + s.help + "\n";
    }
    return text;
}

}  // namespace peaks::app
