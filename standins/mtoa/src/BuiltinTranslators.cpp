#include "BuiltinTranslators.h"

#include "translators/shader/ShaderTranslator.h"

#include <maya/MPlugArray.h>

namespace mtoastandin
{
namespace
{
// A shading engine is exported as the shader connected into its
// "surfaceShader"; without one it makes no node.
class ShadingEngineTranslator : public CShaderTranslator
{
public:
    AtNode* CreateArnoldNodes() override
    {
        MPlug surface = FindMayaPlug("surfaceShader");
        MPlugArray sources;
        if (surface.isNull() || !surface.connectedTo(sources, true, false) || sources.length() == 0)
            return nullptr;
        m_surface = ExportNode(sources[0]);
        return m_surface;
    }
    void Export(AtNode*) override {}
    AtNode* Surface() const { return m_surface; }

private:
    AtNode* m_surface = nullptr;
};

class LambertTranslator : public CShaderTranslator
{
public:
    AtNode* CreateArnoldNodes() override { return AddArnoldNode("lambert"); }
    void Export(AtNode* node) override
    {
        ProcessParameter(node, "Kd_color", AI_TYPE_RGB, "color");
        ProcessParameter(node, "Kd", AI_TYPE_FLOAT, "diffuse");
    }
};

class FileTranslator : public CShaderTranslator
{
public:
    AtNode* CreateArnoldNodes() override { return AddArnoldNode("image"); }
    void Export(AtNode* node) override { ProcessParameter(node, "filename", AI_TYPE_STRING, "fileTextureName"); }
};
} // namespace

CNodeTranslator* MakeBuiltinTranslator(const MString& mayaType)
{
    if (mayaType == "shadingEngine")
        return new ShadingEngineTranslator;
    if (mayaType == "lambert")
        return new LambertTranslator;
    if (mayaType == "file")
        return new FileTranslator;
    return nullptr;
}
} // namespace mtoastandin
