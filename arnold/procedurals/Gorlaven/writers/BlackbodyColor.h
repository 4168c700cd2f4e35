#pragma once
// The colour of a black body at a temperature, as lights take it when they
// use a colour temperature.

#include <ai.h>

// One row of the colour-matching table: wavelength in nm and the CIE 1931
// 2-degree observer's xbar, ybar and zbar there.
struct ColorMatchingRow
{
    double wavelength;
    double x;
    double y;
    double z;
};

const int kColorMatchingRows = 81;
// 380 nm to 780 nm in 5 nm steps.
extern const ColorMatchingRow kColorMatchingTable[kColorMatchingRows];

// The normalised colour (largest channel 1, none below 0) of Planck's
// radiance at temperature kelvin integrated against the colour-matching
// table, in the colour system of XyzToRgb. False, with color untouched, for a
// temperature that is not finite or not above 0, or whose integral is not
// above 0 (too cold for the table's wavelengths).
bool BlackbodyColor(float temperature, AtRGB* color);

// The chromaticity (x, y, z) in the colour system of primaries red (0.7355,
// 0.2645), green (0.2658, 0.7243), blue (0.1669, 0.0085) and white point E.
AtRGB XyzToRgb(double x, double y, double z);
