// A value passes when it reads as a finite number inside the limits; the conversion to the
// option's own type happens afterwards and reports its own errors (a fraction for a count).
#include "NumberCheck.h"

#include <fmt/format.h>

#include <cmath>

CLI::Validator NumberCheck::AtLeast(double minimum) {
    return Make(minimum, std::numeric_limits<double>::max(), fmt::format("must be at least {0}", minimum));
}

CLI::Validator NumberCheck::Between(double minimum, double maximum) {
    return Make(minimum, maximum, fmt::format("must be from {0} to {1}", minimum, maximum));
}

CLI::Validator NumberCheck::Make(double minimum, double maximum, const std::string& rule) {
    return CLI::Validator(
        [minimum, maximum, rule](std::string& text) -> std::string {
            double value = 0.0;
            if (!CLI::detail::lexical_cast(text, value)) return "must be a number";
            const bool inside = std::isfinite(value) && value >= minimum && value <= maximum;
            return inside ? std::string() : rule + " (not " + text + ")";
        },
        "NUMBER");
}
