#include "keyhold.h"

// No window system here lets the program take a key before the toolkit's input method has it.
void platform::HoldKeysBeforeInputMethods() {}
