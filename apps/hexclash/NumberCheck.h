#pragma once
// Checks of numeric options with one short message each ("must be at least 0", "must be from
// 0.0001 to 1"). CLI11's own ranges print the limits of the type ("0 to 1.79769e+308", or all 309
// digits) and let "nan" through, which then runs for no frames or forever.
#include <CLI/CLI.hpp>

#include <limits>

class NumberCheck {
public:
    static CLI::Validator AtLeast(double minimum);
    static CLI::Validator Between(double minimum, double maximum);

private:
    static CLI::Validator Make(double minimum, double maximum, const std::string& rule);
};
