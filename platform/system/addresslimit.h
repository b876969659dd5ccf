#pragma once

namespace platform {

// The most address space, in kB, that this process may take, as `ulimit -v` sets it; 0 where
// nothing limits it but the memory there is.
unsigned long long AddressSpaceLimitKb();

} // namespace platform
