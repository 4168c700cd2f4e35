#pragma once
// Exports a Quenmar node as a Tindral shader node: "file" and "shader" from
// two attributes, every other top-level attribute as a user parameter of the
// same name, typed after the attribute.

#include "extension/AbTranslator.h"
#include "translators/shader/ShaderTranslator.h"

#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MString.h>

class CTindralTranslator : public CShaderTranslator
{
public:
    void Export(AtNode* node) override;
    AtNode* CreateArnoldNodes() override;

    static void* creator();
    static void NodeInitializer(CAbTranslator context);

protected:
    void ExportUserAttribute(AtNode* node, const MObject& attribute, const MPlug& plug, const MString& name);
};
