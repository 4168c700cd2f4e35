#include "translators/DagTranslator.h"

#include "MtoaSession.h"

#include <maya/MFnDagNode.h>
#include <maya/MMatrix.h>

void CDagTranslator::Init(mtoastandin::Session* session, const MObject& object, const MString& translatorName)
{
    CNodeTranslator::Init(session, object, translatorName);
    MFnDagNode fnDag(object);
    fnDag.getPath(m_dagPath);
}

void CDagTranslator::ExportMatrix(AtNode* node, unsigned int step)
{
    if (!node)
        return;
    const MMatrix world = m_dagPath.inclusiveMatrix();
    AtMatrix matrix;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            matrix[row][column] = static_cast<float>(world[row][column]);

    const unsigned int steps = GetNumMotionSteps();
    if (!IsMotionBlurEnabled(MTOA_MBLUR_OBJECT) || steps < 2) {
        if (step == 0)
            AiNodeSetMatrix(node, "matrix", matrix);
        return;
    }
    if (step >= steps)
        return;
    AtArray* keys = AiNodeGetArray(node, "matrix");
    if (step == 0 || !keys || keys->nkeys != steps || keys->nelements != 1) {
        keys = AiArrayAllocate(1, static_cast<AtByte>(steps), AI_TYPE_MATRIX);
        for (unsigned int k = 0; k < steps; ++k)
            AiArraySetMtx(keys, k, matrix);
        AiNodeSetArray(node, "matrix", keys);
        return;
    }
    AiArraySetMtx(keys, step, matrix);
}

AtByte CDagTranslator::ComputeVisibility()
{
    struct RayFlag
    {
        const char* attribute;
        AtByte ray;
    };
    static const RayFlag flags[] = {
        {"primaryVisibility", AI_RAY_CAMERA},       {"castsShadows", AI_RAY_SHADOW},
        {"visibleInReflections", AI_RAY_REFLECTED}, {"visibleInRefractions", AI_RAY_REFRACTED},
        {"aiVisibleInDiffuse", AI_RAY_DIFFUSE},     {"aiVisibleInGlossy", AI_RAY_GLOSSY},
    };
    AtByte visibility = AI_RAY_ALL;
    for (const RayFlag& flag : flags) {
        MStatus status;
        MPlug plug = FindMayaPlug(flag.attribute, &status);
        if (status && !plug.isNull() && !plug.asBool())
            visibility = static_cast<AtByte>(visibility & ~flag.ray);
    }
    return visibility;
}
