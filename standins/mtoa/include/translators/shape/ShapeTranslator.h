#pragma once
// Translators of shapes: their common attributes, trace sets and shading groups.

#include "attributes/AttrHelper.h"
#include "translators/DagTranslator.h"

class MTOA_API CShapeTranslator : public CDagTranslator
{
public:
    // "aiSelfShadows" (true), "aiOpaque" (true), "aiMatte" (false),
    // "aiVisibleInDiffuse" (true), "aiVisibleInGlossy" (true),
    // "aiSssSetname" (""), "aiTraceSets" ("": blank-separated set names).
    static void MakeCommonAttributes(CBaseAttrHelper& helper);
    // "trace_sets" (constant ARRAY STRING) from the plug's set names; nothing
    // when the plug is null or empty.
    void ExportTraceSets(AtNode* node, const MPlug& traceSetsPlug);
    // The shading engine that "instObjGroups[instanceNum]" of the DAG node
    // feeds (its "dagSetMembers" element), as a plug on the shading engine;
    // a null plug when there is none.
    static MPlug GetNodeShadingGroup(MObject dagNode, int instanceNum);
};
