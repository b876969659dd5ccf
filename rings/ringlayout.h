#pragma once

#include <array>
#include <cstdint>

// A colour as 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;

constexpr TColor Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}

constexpr TColor clBlack = Rgb(0, 0, 0);
constexpr TColor clWhite = Rgb(255, 255, 255);
constexpr TColor clBlue = Rgb(0, 0, 255);
constexpr TColor clRed = Rgb(255, 0, 0);
constexpr TColor clGreen = Rgb(0, 128, 0);

// A pixel position; y grows downwards.
struct TPoint
{
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(TPoint a, TPoint b) { return a.X == b.X && a.Y == b.Y; }
};

constexpr int RingCount = 5;

// Ring colours in drawing order: upper left, middle, right, then lower left, right.
// Ring 4 is a golden yellow, not the pure yellow of the palette.
constexpr std::array<TColor, RingCount> RingColors = {clBlue, clBlack, clRed, Rgb(242, 196, 0),
                                                      clGreen};

// Rings and crossing arcs are stroked 7 pixels wide, the surface's frame 1 pixel wide,
// whatever the screen density.
constexpr int RingPenWidth = 7;
constexpr int FramePenWidth = 1;

struct RingLayout
{
    std::array<TPoint, RingCount> centres; // in ring order
    std::int32_t r = 0;                    // shared radius; zero or negative on tiny surfaces
};

// Where the rings go on a W x H pixel surface. Any size is taken as it is, with no clamping.
RingLayout ComputeRingLayout(std::int32_t W, std::int32_t H);
