#pragma once
// The interval a configured number must lie in, with the rule that an error message quotes.
#include <limits>

namespace Services::Data {

struct NumberRange {
    double Min = -std::numeric_limits<double>::infinity();
    bool MinIncluded = true;
    double Max = std::numeric_limits<double>::infinity();
    const char* Rule = "";

    constexpr bool Admits(double value) const { return (MinIncluded ? value >= Min : value > Min) && value <= Max; }

    static const NumberRange Any;
    static const NumberRange Positive;     // a divisor or a capacity
    static const NumberRange NotNegative;  // a time or a count
    static const NumberRange AtLeastOne;
    static const NumberRange Fraction;  // a share, 0..1
};

inline constexpr NumberRange NumberRange::Any{};
inline constexpr NumberRange NumberRange::Positive{0.0, false, std::numeric_limits<double>::infinity(), "must be > 0"};
inline constexpr NumberRange NumberRange::NotNegative{0.0, true, std::numeric_limits<double>::infinity(),
                                                      "must be >= 0"};
inline constexpr NumberRange NumberRange::AtLeastOne{1.0, true, std::numeric_limits<double>::infinity(),
                                                     "must be >= 1"};
inline constexpr NumberRange NumberRange::Fraction{0.0, true, 1.0, "must be between 0 and 1"};

}  // namespace Services::Data
