#pragma once

namespace platform {

// Holds keys made while held input is handed on after a run at the window system, before Qt
// or any input method has them, where the window system lets the program reach them: input
// methods can then listen throughout the hand-on, and meet each key typed meanwhile only in
// its turn, after the held ones. Call once the application exists. During a run, and elsewhere
// throughout, keys are held as Qt gives them to the program's windows, once the screen reader
// has had them, and input methods are told that no widget takes composed text meanwhile.
void HoldKeysBeforeInputMethods();

} // namespace platform
