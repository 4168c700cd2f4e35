#pragma once
// Export and import markers of the extension API.

#define DLLEXPORT __attribute__((visibility("default")))
#define DLLIMPORT
#define MTOA_API DLLEXPORT
