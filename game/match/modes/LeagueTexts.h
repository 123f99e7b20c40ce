#pragma once

#include <string>

// Numbers as the league screens write them.
namespace LeagueTexts {

// A single-precision value in its general form, no trailing zeros: (1.1 - 1) x 100 reads
// "10", not the "10.000002" its exact value would. Six significant digits rather than the
// seven single precision carries: at seven, (1.7 - 1) x 100 still reads "70.00001".
std::string General(float value);
// Rounded to the nearest whole number: 0.29 x 100 (28.999998) reads "29".
std::string Whole(float value);
// The share of a league's way already gone: (value - from) / (to - from), with 10000 as
// the divisor when the span is empty or negative.
float Progress(int value, int from, int to);

}  // namespace LeagueTexts
