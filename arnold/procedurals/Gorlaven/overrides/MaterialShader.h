#pragma once
// Building an assigned shader from the procedural's material archive.

#include <ai.h>

#include <string>

class ProcArgs;

// The material named like shaderName (every ".message" removed when the name
// ends with it) rebuilt as a network whose terminal is named nodeName; null
// when the archive holds no such material.
AtNode* BuildShaderFromMaterial(const std::string& shaderName, const std::string& nodeName,
                                ProcArgs* args);
