#pragma once
// Viewport colours of a holder's shader assignments.
//
// Each shader of the "shadersAssignation" text gives its keys one colour: the
// "color" of the surface shader that Maya's shading group of that name holds,
// when it is a plain, non-black colour; otherwise a pseudo-random colour made
// from the name, the same in every run and on every platform.

#include <json/json.h>

#include <maya/MColor.h>
#include <maya/MObject.h>
#include <maya/MString.h>

#include <cstdint>
#include <map>
#include <string>

// The generator behind the pseudo-random colours: a private linear
// congruential generator (state * 214013 + 2531011, values (state >> 16) &
// 0x7FFF, so 0 to 32767). The process-wide C generator is never touched.
class ColorGenerator
{
public:
    explicit ColorGenerator(uint32_t seed) : m_state(seed) {}
    int next();

private:
    uint32_t m_state;
};

// The colour of a shader name that Maya gives none: the generator seeded with
// the low 32 bits of the name's HashString, three values over 32767 as red,
// green and blue, alpha 1.
MColor PseudoRandomColor(const std::string& shaderName);

// For every shader (ascending) of the assignation object and every key of its
// list: colors[key] becomes the shader's colour. A part of unexpected kind (no
// object, a list that is no array, a key that is no string) is passed over.
void AssignShaderColors(Json::Value assignations, std::map<std::string, MColor>* colors);

// The plain colour of the surface shader of the shading group named name:
// false when Maya knows no such node, the group has not exactly one surface
// shader, the shader has no "color", the colour is connected, or it is black.
bool ShaderColorFromMaya(MString name, MColor* color);

// The one node connected into the shading group's "surfaceShader", or the null
// object (with "Error getting shader" on standard error when there are none or
// several).
MObject SurfaceShaderOf(const MObject& shadingGroup);
