#pragma once
// Basic types, the API version and the function-pointer types shared by the
// Maya API headers.

#include <maya/MApiVersion.h>

#include <cstddef>
#include <cstdint>

#ifndef NULL
#define NULL 0
#endif

#define OPENMAYA_EXPORT __attribute__((visibility("default")))
#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

typedef bool MStatusBool;
typedef uintptr_t MUintPtrSz;
typedef MUintPtrSz MCallbackId;
typedef int64_t MInt64;
typedef uint64_t MUint64;

typedef short short2[2];
typedef short short3[3];
typedef int int2[2];
typedef int int3[3];
typedef float float2[2];
typedef float float3[3];
typedef double double2[2];
typedef double double3[3];
typedef double double4[4];

class MStatus;
class MSyntax;

// Creators hand Maya a new object that Maya owns and deletes.
typedef void* (*MCreatorFunction)();
typedef MStatus (*MInitializeFunction)();
typedef MSyntax (*MCreateSyntaxFunction)();
