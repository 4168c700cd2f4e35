#include "callbacks/ProcCallbacks.h"

const char* const kPelloranVersion = "4.2.13.6";
