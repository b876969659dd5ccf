#include "addresslimit.h"

// Windows limits a process's memory through job objects, which nothing here sets.
unsigned long long platform::AddressSpaceLimitKb()
{
    return 0;
}
