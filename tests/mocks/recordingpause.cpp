/*
 * Keeps the recorded pauses and the hook in function-local statics, so both carry over between
 * tests until reset.
 */
#include "recordingpause.h"

std::vector<int> &recordingpause::Calls()
{
    static std::vector<int> calls;
    return calls;
}

std::function<void()> &recordingpause::Hook()
{
    static std::function<void()> hook;
    return hook;
}

void recordingpause::Sleep(int milliseconds)
{
    recordingpause::Calls().push_back(milliseconds);
    if (recordingpause::Hook())
        recordingpause::Hook()();
}
