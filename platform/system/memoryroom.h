#pragma once

namespace platform {

// Whether the allocator would give this many bytes now, in one piece: asked, and given back at
// once.
bool RoomFor(double bytes);

} // namespace platform
