/*
 * Tests for room by a trial malloc, refusing first any size that size_t cannot hold.
 */
#include "memoryroom.h"

#include <cstdint>
#include <cstdlib>

bool platform::RoomFor(double bytes)
{
    void *room = bytes < double(SIZE_MAX) ? std::malloc(std::size_t(bytes)) : nullptr;
    std::free(room);
    return room != nullptr;
}
