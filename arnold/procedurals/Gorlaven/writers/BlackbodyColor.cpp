#include "writers/BlackbodyColor.h"

#include <algorithm>
#include <cmath>

namespace
{

struct ColorSystem
{
    double xr, yr, zr;
    double xg, yg, zg;
    double xb, yb, zb;
    double xw, yw, zw;
};

ColorSystem MakeColorSystem()
{
    ColorSystem cs;
    cs.xr = 0.7355;
    cs.yr = 0.2645;
    cs.xg = 0.2658;
    cs.yg = 0.7243;
    cs.xb = 0.1669;
    cs.yb = 0.0085;
    cs.xw = 0.33333333;
    cs.yw = 0.33333333;
    cs.zr = 1.0 - (cs.xr + cs.yr);
    cs.zg = 1.0 - (cs.xg + cs.yg);
    cs.zb = 1.0 - (cs.xb + cs.yb);
    cs.zw = 1.0 - (cs.xw + cs.yw);
    return cs;
}

// Computed once, before any light needs it.
const ColorSystem kColorSystem = MakeColorSystem();

} // namespace

AtRGB XyzToRgb(double xc, double yc, double zc)
{
    const ColorSystem& c = kColorSystem;
    const double rx = c.yg * c.zb - c.yb * c.zg;
    const double ry = c.xb * c.zg - c.xg * c.zb;
    const double rz = c.xg * c.yb - c.xb * c.yg;
    const double gx = c.yb * c.zr - c.yr * c.zb;
    const double gy = c.xr * c.zb - c.xb * c.zr;
    const double gz = c.xb * c.yr - c.xr * c.yb;
    const double bx = c.yr * c.zg - c.yg * c.zr;
    const double by = c.xg * c.zr - c.xr * c.zg;
    const double bz = c.xr * c.yg - c.xg * c.yr;
    const double rw = (rx * c.xw + ry * c.yw + rz * c.zw) / c.yw;
    const double gw = (gx * c.xw + gy * c.yw + gz * c.zw) / c.yw;
    const double bw = (bx * c.xw + by * c.yw + bz * c.zw) / c.yw;
    AtRGB rgb;
    rgb.r = static_cast<float>((rx * xc + ry * yc + rz * zc) / rw);
    rgb.g = static_cast<float>((gx * xc + gy * yc + gz * zc) / gw);
    rgb.b = static_cast<float>((bx * xc + by * yc + bz * zc) / bw);
    return rgb;
}

bool BlackbodyColor(float temperature, AtRGB* color)
{
    if (!std::isfinite(temperature) || !(temperature > 0.0f))
        return false;
    const double t = temperature;
    double X = 0.0, Y = 0.0, Z = 0.0;
    for (const ColorMatchingRow& row : kColorMatchingTable)
    {
        const double w = row.wavelength * 1e-9;
        const double radiance = 3.74183e-16 * std::pow(w, -5.0) / (std::exp(0.014388 / (w * t)) - 1.0);
        X += radiance * row.x;
        Y += radiance * row.y;
        Z += radiance * row.z;
    }
    const double sum = X + Y + Z;
    if (!(sum > 0.0) || !std::isfinite(sum))
        return false;
    AtRGB rgb = XyzToRgb(X / sum, Y / sum, Z / sum);
    const float lowest = std::min({0.0f, rgb.r, rgb.g, rgb.b});
    if (lowest < 0.0f)
    {
        rgb.r -= lowest;
        rgb.g -= lowest;
        rgb.b -= lowest;
    }
    const float highest = std::max({rgb.r, rgb.g, rgb.b});
    if (highest > 0.0f)
    {
        rgb.r /= highest;
        rgb.g /= highest;
        rgb.b /= highest;
    }
    *color = rgb;
    return true;
}
