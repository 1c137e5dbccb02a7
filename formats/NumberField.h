#pragma once

#include <QString>
#include <cstdint>

// The numbers of a line as the readers take them. A reader takes only the numbers its writer puts back in a
// form that reads again: any other would be normalised into a line that fails at the next start (a colour
// of -1 written as 4294967295, a period of -1 as "00-1"), so it is refused where it is read, as Overflow,
// and the line is a bad line there. A text that is no number is a Type mismatch, as always.

// A number its writer pads with zeros to `places` digits: 0 up to the largest that many digits hold.
int32_t PaddedNumberField(const QString& text, int places);
// A colour, which its writer puts as a decimal number without a sign: 0 up to 2147483647, the largest that
// reads back.
uint32_t ColourField(const QString& text);
// A number that may have decimals, after "." as this program writes it or after "," as the program wrote it on
// Windows in a comma locale; it reads the same in every locale.
float DecimalField(const QString& text);
