#pragma once
// Exports a Vantrel holder as an Arnold "procedural" node of the Pelloran
// library: transform, render flags, name, library, data string, user
// parameters and bounds. An update rewrites the transform and the render
// flags only.

#include "extension/AbTranslator.h"
#include "translators/shape/ShapeTranslator.h"

#include <maya/MFnDagNode.h>

class COrvennaTranslator : public CShapeTranslator
{
public:
    ~COrvennaTranslator() override;

    void Export(AtNode* procedural) override;
    void ExportMotion(AtNode* procedural, unsigned int step) override;
    void Update(AtNode* procedural) override;
    AtNode* CreateArnoldNodes() override;
    virtual void ExportShadingGroup();

    static void* creator();
    static void NodeInitializer(CAbTranslator context);

protected:
    void ExportProcedural(AtNode* procedural, bool update);
    void ExportRenderFlags(AtNode* procedural);
    void SetShaderFromShadingGroup(AtNode* procedural);
    void ExportBounds(AtNode* procedural);

private:
    void ExportShadingNetworks();
    void ExportUserParameters(AtNode* procedural);
    // The value of a string attribute, with a warning when it holds a blank
    // (the data string has no quoting, so the procedural cuts it there).
    MString DataStringValue(const char* attribute, const MString& value);

    MFnDagNode m_dagNode;
};
