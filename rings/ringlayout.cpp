#include "ringlayout.h"

namespace {

// numerator * value / denominator, truncated toward zero. The product is formed in 64 bits:
// 4 * W overflows 32 bits for the largest widths, and the quotient always fits again.
std::int32_t Scaled(std::int32_t value, std::int64_t numerator, std::int64_t denominator)
{
    return static_cast<std::int32_t>(numerator * value / denominator);
}

} // namespace

RingLayout ComputeRingLayout(std::int32_t W, std::int32_t H)
{
    const std::int32_t yTop = Scaled(H, 1, 3);
    const std::int32_t yBottom = Scaled(H, 2, 3) - 6;

    RingLayout layout;
    layout.r = yTop - 6;
    layout.centres = {{
        {Scaled(W, 1, 5) - 4, yTop},
        {Scaled(W, 1, 2), yTop},
        {Scaled(W, 4, 5) + 4, yTop},
        {Scaled(W, 1, 3), yBottom},
        {Scaled(W, 2, 3), yBottom},
    }};
    return layout;
}
