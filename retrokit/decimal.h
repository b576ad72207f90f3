#pragma once
// Exact conversions between doubles and decimal texts. None of them depends on the user's
// locale: the point is always ".".
#include <string>
#include <string_view>

namespace retrokit {

// The double nearest to a decimal text of an optional sign, digits with an optional point and
// an optional exponent ("-12.5", ".5", "5.", "1e+05"). An exponent beyond the range of doubles
// gives an infinity or a zero of the text's sign.
double parse_decimal(std::string_view text);

// x in fixed notation with `places` decimal places, rounded from its exact binary value with
// halves to even ("2.675" is stored just below, so 2 places give "2.67").
std::string fixed_digits(double x, int places);

// The shortest text that reads back as the finite real x, laid out as the game's files and
// messages show reals: fixed notation from 0.0001 up to, not including, 1e16, always with a
// point ("100.0"); otherwise an exponent of at least two digits ("1e+16", "1.5e-07").
std::string shortest_real(double x);

}  // namespace retrokit
