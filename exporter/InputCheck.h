// The check that the input scene exists.

#ifndef BREVASK_INPUT_CHECK_H
#define BREVASK_INPUT_CHECK_H

#include <string>

// False when the path is not found or its status cannot be taken (denied
// access, for example); any other status passes, a folder included.
bool InputExists(const std::string& inputPath);

#endif
