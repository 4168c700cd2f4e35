#pragma once
// The Maya API version these headers describe.

#define MAYA_API_VERSION 201700
