#pragma once

#include <functional>
#include <vector>

// Stands in for the real one-second pause in tests of the window.
namespace recordingpause {

// Records the pause and returns at once, after running the test's hook if it set one.
void Sleep(int milliseconds);

std::vector<int> &Calls();
std::function<void()> &Hook();

} // namespace recordingpause
