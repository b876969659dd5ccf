#pragma once

#include <functional>
#include <vector>

// Stands in for the real one-second pause in tests of the window: records each pause and
// returns at once, after running the test's hook if it set one.
namespace recordingpause {

std::vector<int> &Calls();
std::function<void()> &Hook();

} // namespace recordingpause
