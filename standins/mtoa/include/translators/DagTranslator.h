#pragma once
// Translators of DAG nodes: the node's DAG path, its world matrix per motion
// step and its ray visibility.

#include "translators/NodeTranslator.h"

#include <maya/MDagPath.h>

class MTOA_API CDagTranslator : public CNodeTranslator
{
public:
    // Writes "matrix": the path's world matrix at the session's time of
    // that step; with motion blur, an array of one key per step.
    void ExportMatrix(AtNode* node, unsigned int step);
    // AI_RAY_ALL less the rays that the shape's attributes turn off
    // ("primaryVisibility", "castsShadows", "visibleInReflections",
    // "visibleInRefractions", "aiVisibleInDiffuse", "aiVisibleInGlossy").
    AtByte ComputeVisibility();
    const MDagPath& GetMayaDagPath() const { return m_dagPath; }

    void Init(mtoastandin::Session* session, const MObject& object, const MString& translatorName) override;

protected:
    MDagPath m_dagPath;
};
