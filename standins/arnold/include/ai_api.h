// Export and linkage macros of the renderer's C interface.
#pragma once

#ifdef __cplusplus
#define AI_EXTERN_C extern "C"
#else
#define AI_EXTERN_C extern
#endif

#define AI_DLLEXPORT __attribute__((visibility("default")))

/// Functions of the renderer library.
#define AI_API AI_EXTERN_C AI_DLLEXPORT

/// Entry points exported by plug-in libraries (NodeLoader, ProcLoader).
#define AI_EXPORT_LIB AI_EXTERN_C AI_DLLEXPORT

/// Marks a printf-style function so the compiler checks its arguments.
#define AI_PRINTF_ARGS(fmt, first) __attribute__((format(printf, fmt, first)))
