#include "node/ShaderColors.h"

#include <HashString.h>
#include <JsonUtils.h>

#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MSelectionList.h>
#include <maya/MStatus.h>

#include <iostream>

int ColorGenerator::next()
{
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>((m_state >> 16) & 0x7FFFu);
}

MColor PseudoRandomColor(const std::string& shaderName)
{
    ColorGenerator generator(static_cast<uint32_t>(HashString(shaderName) & 0xFFFFFFFFu));
    const float red = generator.next() / 32767.0f;
    const float green = generator.next() / 32767.0f;
    const float blue = generator.next() / 32767.0f;
    return MColor(red, green, blue, 1.0f);
}

void AssignShaderColors(Json::Value assignations, std::map<std::string, MColor>* colors)
{
    if (!colors || !assignations.isObject())
        return;
    for (const std::string& shader : JsonMemberNames(assignations))
    {
        MColor color(0.0f, 0.0f, 0.0f, 1.0f);
        if (!ShaderColorFromMaya(MString(shader.c_str()), &color))
            color = PseudoRandomColor(shader);
        const Json::Value& keys = JsonMember(assignations, shader);
        if (!keys.isArray())
            continue;
        for (Json::ArrayIndex i = 0; i < keys.size(); ++i)
        {
            if (keys[i].isString())
                (*colors)[keys[i].asString()] = color;
        }
    }
}

MObject SurfaceShaderOf(const MObject& shadingGroup)
{
    MStatus status;
    MFnDependencyNode group(shadingGroup, &status);
    if (!status)
        return MObject::kNullObj;
    MPlug surfaceShader = group.findPlug("surfaceShader", &status);
    if (!status || surfaceShader.isNull())
        return MObject::kNullObj;
    MPlugArray sources;
    surfaceShader.connectedTo(sources, true, false);
    if (sources.length() == 1)
        return sources[0].node();
    std::cerr << "Error getting shader" << std::endl;
    return MObject::kNullObj;
}

bool ShaderColorFromMaya(MString name, MColor* color)
{
    MSelectionList list;
    if (!list.add(name))
        return false;
    MObject node;
    if (!list.getDependNode(0, node) || node.isNull())
        return false;
    const MObject shader = SurfaceShaderOf(node);
    if (shader.isNull())
        return false;
    MStatus status;
    MFnDependencyNode shaderNode(shader, &status);
    if (!status)
        return false;
    MPlug plug = shaderNode.findPlug("color", &status);
    if (!status || plug.isNull())
        return false;
    MPlugArray sources;
    plug.connectedTo(sources, true, false);
    if (sources.length() > 0)
        return false; // a textured colour is not evaluated
    float rgb[3] = {0.0f, 0.0f, 0.0f};
    for (unsigned int i = 0; i < 3; ++i)
    {
        if (!plug.child(i).getValue(rgb[i]))
            return false;
    }
    if (rgb[0] == 0.0f && rgb[1] == 0.0f && rgb[2] == 0.0f)
        return false;
    color->r = rgb[0];
    color->g = rgb[1];
    color->b = rgb[2];
    return true;
}
