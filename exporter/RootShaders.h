// Discovery of the root shaders of the loaded scene.

#ifndef BREVASK_ROOT_SHADERS_H
#define BREVASK_ROOT_SHADERS_H

#include "abcExporterUtils.h"

// The shader nodes of the universe that are upstream of no shader node. A
// shader that feeds only other kinds of nodes (a light, say) is a root.
// Shaders that belong to no root's network (a cycle that feeds nothing, and
// whatever feeds only such a cycle) are logged once each as warnings.
AtNodeSet FindRootShaders();

#endif
