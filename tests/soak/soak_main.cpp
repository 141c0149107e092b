// quorvale-soak: plays a long game of random but valid input and checks the game's invariants
// after every press and every game day. Exits non-zero on the first broken invariant.

#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

#include "tests/soak/Soak.h"

namespace {

// Returns 2 so that a script can tell a bad command line from a broken invariant, for which main
// returns 1.
int usage() {
    std::cerr << "usage: quorvale-soak [--seed N] [--years Y] [--presses P] [--from-year Y] [--verbose]\n"
                 "  --seed N     the run's seed (default 1); the same seed plays the same game\n"
                 "  --years Y    game years to play over all games of the run (default 5; 0: no limit)\n"
                 "  --presses P  stop after P inputs (default: no limit)\n"
                 "  --from-year Y  the first game starts in year Y, later ones up to Y + 8\n"
                 "  --verbose    print every input and every day\n";
    return 2;
}

// from_chars stops at the first character it can't use, so success alone isn't enough: p must also
// have reached the end. "12" passes, while "12x" and an empty text fail, as does a number too
// large for T.
template <typename T>
bool parse(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end;
}

// Reads the two sides of the dot as whole numbers and joins them: "2.25" gives whole 2, frac 25
// and scale 100, so 2.25. Digits are needed on both sides, so ".5" and "2." are refused, and the
// fraction may have at most six.
bool parseYears(const char* text, double& out) {
    // Whole years or a decimal fraction, without relying on floating-point from_chars.
    std::string s = text;
    const auto dot = s.find('.');
    long long whole = 0, frac = 0;
    if (!parse((dot == std::string::npos ? s : s.substr(0, dot)).c_str(), whole) || whole < 0) return false;
    double scale = 1;
    if (dot != std::string::npos) {
        const std::string f = s.substr(dot + 1);
        if (f.empty() || f.size() > 6 || !parse(f.c_str(), frac)) return false;
        // The scale follows the number of digits and not their value, which keeps leading zeros:
        // "1.05" has frac 5 but scale 100.
        for (std::size_t i = 0; i < f.size(); ++i) scale *= 10;
    }
    out = static_cast<double>(whole) + static_cast<double>(frac) / scale;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qv::soak::Options options;
    // Tells a typed "--years 5" from the default of 5. With "--presses 200" alone the year limit
    // is lifted below; with both options given, both limits stand.
    bool yearsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // An option left without its value at the end of the line matches no branch and ends in
        // usage().
        if (arg == "--seed" && hasValue) {
            if (!parse(argv[++i], options.seed)) return usage();
        } else if (arg == "--years" && hasValue) {
            if (!parseYears(argv[++i], options.years)) return usage();
            yearsGiven = true;
        } else if (arg == "--presses" && hasValue) {
            if (!parse(argv[++i], options.presses) || options.presses < 0) return usage();
        } else if (arg == "--from-year" && hasValue) {
            // 0 is refused because in Options it means that no year was given.
            if (!parse(argv[++i], options.firstYear) || options.firstYear < 1 || options.firstYear > 9000)
                return usage();
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            return usage();
        }
    }
    // A press budget alone runs until it is spent.
    if (!yearsGiven && options.presses > 0) options.years = 0;
    options.log = &std::cout;

    const qv::soak::Result result = qv::soak::run(options);
    std::cout << "quorvale-soak seed " << options.seed << " " << result.summary();
    return result.ok ? 0 : 1;
}
