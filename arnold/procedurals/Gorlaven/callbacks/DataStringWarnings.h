#pragma once
// What a data string asks for that the parser does not do, one sentence per
// case for Init to log as a warning naming its holder: flags it does not
// know (a misspelled "-fram 55" would otherwise render frame 0 without a
// word), the usage text's "-shutteropen" and "-shutterclose" (the shutter is
// the render camera's), a valued flag without its value, and stray tokens.
// The parsing itself (ParseDataString) is not changed by any of them.

#include <string>
#include <vector>

std::vector<std::string> DataStringWarnings(const char* data);
