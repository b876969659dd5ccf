// Compiled by the test unlinked_layer_not_found alone, linking the system layer only: its own
// header is found, and the memo's must not be, since nothing here links the widgets.
#include "exit.h"
#include "memo.h"
