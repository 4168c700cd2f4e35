#pragma once
// Shader and displacement assignment: resolving the shader names of an
// assignation document into Arnold nodes, and choosing the shader of one
// object among the resolved keys.

#include "callbacks/ProcArgs.h"
#include "walk/TagList.h"

#include <ai.h>
#include <json/json.h>

#include <string>

// For every shader name of assignations (ascending), finds its node (in the
// scene under the namespace, built from the material archive, in the scene
// without the namespace, or in the name prefix's namespace) and maps each of
// its keys to it, in args->shaders when surface is set, else in
// args->displacements. Holds the library lock for the whole resolution.
void ResolveShaderAssignments(Json::Value assignations, const std::string& shaderNamespace,
                              const std::string& nameprefix, ProcArgs* args, bool surface);

// The surface shader of args.shaders that fits the object, or null.
AtNode* FindShader(const std::string& objectPath, const TagList& tags, const ProcArgs& args);

// Sets the shader that FindShader gives on node and returns true; without one,
// gives node a copy of the procedural's own "shader" array (when it has an
// element) and returns false.
bool AssignShader(const std::string& objectPath, AtNode* node, const TagList& tags,
                  const ProcArgs& args);

// Sets node's "shader" to a one-element array holding shader; false for a
// null shader.
bool SetShaderArray(const std::string& objectPath, AtNode* node, AtNode* shader);
