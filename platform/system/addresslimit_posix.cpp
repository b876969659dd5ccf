/*
 * Reads the soft address-space limit, in bytes; a failed query counts as unlimited.
 */
#include "addresslimit.h"

#include <sys/resource.h>

unsigned long long platform::AddressSpaceLimitKb()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return limit.rlim_cur / 1024;
}
