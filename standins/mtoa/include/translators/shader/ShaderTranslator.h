#pragma once
// Translators of shading nodes: no transform, motion steps export nothing.

#include "translators/NodeTranslator.h"

class MTOA_API CShaderTranslator : public CNodeTranslator
{
public:
    void ExportMotion(AtNode* node, unsigned int step) override;
};
