#include "walk/ArchiveRoads.h"

#include "walk/InstancerDataString.h"
#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"
#include "writers/NodeParameters.h"
#include "walk/SampleTimes.h"

#include <ArchiveWalkDepth.h>

#include <Alembic/AbcGeom/All.h>

#include <algorithm>
#include <string>

using namespace Alembic::AbcGeom;

namespace
{

// Also guards against an instance that stands below its own source in a
// damaged archive.
const int kMaxDepth = kMaxArchiveWalkDepth;

typedef std::vector<std::string>::const_iterator PathTokenIt;

const char* const kCopiedFlags[] = {"skipJsonFile", "skipShaders", "skipAttributes", "skipDisplacements",
                                    "skipLayers"};
const char* const kCopiedStrings[] = {"Tindrals",          "uvsArchive",   "jsonFile",
                                      "secondaryJsonFile", "shadersAssignation",
                                      "displacementsAssignation", "attributes", "layersOverride",
                                      "shadersNamespace",  "shadersAttribute"};

// What every child of one instancing node shares.
struct InstancerWalk
{
    ProcArgs& args;
    std::string parentName;
    std::string dso;
    std::string data;
    // Children are numbered across the whole instancer archive, so that
    // every child has a name of its own.
    size_t nextIndex = 0;

    void CopyUserParams(AtNode* child) const
    {
        const AtNode* parent = args.proceduralNode;
        if (!parent)
            return;
        for (const char* name : kCopiedFlags)
        {
            bool value = false;
            if (!GetUserTruth(parent, name, &value))
                continue;
            AiNodeDeclare(child, name, "constant BOOL");
            AiNodeSetBool(child, name, value);
        }
        for (const char* name : kCopiedStrings)
        {
            std::string text;
            if (!GetUserString(parent, name, &text))
                continue;
            AiNodeDeclare(child, name, "constant STRING");
            AiNodeSetStr(child, name, text.c_str());
        }
    }

    void MakeChild(const V3f& position)
    {
        const std::string name = parentName + "_" + std::to_string(nextIndex++);
        AtNode* child = AiNode("procedural");
        if (!child)
        {
            AiMsgError("[ABC] could not create the procedural %s", name.c_str());
            return;
        }
        AiNodeSetStr(child, "name", name.c_str());
        AiNodeSetStr(child, "dso", dso.c_str());
        AiNodeSetStr(child, "data", RewriteNamePrefix(data, name).c_str());
        AtMatrix matrix;
        const AtVector translation = {position.x, position.y, position.z};
        AiM4Translation(matrix, &translation);
        AiNodeSetMatrix(child, "matrix", matrix);
        AiNodeSetBool(child, "load_at_init", true);
        CopyUserParams(child);
        if (args.nodeCollector)
            args.nodeCollector->AddNode(child);
    }

    // One child per stored position of the points object at the frame.
    void SpawnChildren(const IObject& object)
    {
        IPoints points(object, kWrapExisting);
        if (!points.valid() || !points.getSchema().valid())
            return;
        const IPointsSchema& schema = points.getSchema();
        const IP3fArrayProperty positionsProperty = schema.getPositionsProperty();
        const IUInt64ArrayProperty idsProperty = schema.getIdsProperty();
        const size_t numSamples = std::max(positionsProperty.valid() ? positionsProperty.getNumSamples() : 0,
                                           idsProperty.valid() ? idsProperty.getNumSamples() : 0);
        if (!positionsProperty.valid() || positionsProperty.getNumSamples() == 0 || numSamples == 0)
        {
            AiMsgDebug("[ABC] instancer points %s hold no samples", object.getFullName().c_str());
            return;
        }
        const ISampleSelector selector = FloorSelector(schema.getTimeSampling(), numSamples, args);
        P3fArraySamplePtr positions;
        positionsProperty.get(positions, selector);
        if (!positions)
            return;
        for (size_t i = 0; i < positions->size(); ++i)
            MakeChild((*positions)[i]);
    }

    void Walk(const IObject& parent, const std::string& childName, PathTokenIt pathBegin, PathTokenIt pathEnd,
              int depth)
    {
        // An instance presents the object it resolves to.
        const IObject child = parent.getChild(childName);
        if (!child.valid())
            return;
        if (IPoints::matches(child.getMetaData(), kStrictMatching))
            SpawnChildren(child);
        if (child.getNumChildren() == 0)
            return;
        if (depth + 1 >= kMaxDepth)
        {
            AiMsgWarning("[ABC] instancer: %s lies %i levels deep; what is below it is left out",
                         child.getFullName().c_str(), depth + 1);
            return;
        }
        if (pathBegin != pathEnd)
        {
            if (child.getChildHeader(*pathBegin))
                Walk(child, *pathBegin, pathBegin + 1, pathEnd, depth + 1);
            return;
        }
        for (size_t i = 0; i < child.getNumChildren(); ++i)
            Walk(child, child.getChildHeader(i).getName(), pathBegin, pathEnd, depth + 1);
    }
};

} // namespace

void WalkInstancerArchive(Alembic::Abc::IArchive& archive, ProcArgs& args)
{
    InstancerWalk walk{args, "", "", "", 0};
    if (args.proceduralNode)
    {
        const char* name = AiNodeGetName(args.proceduralNode);
        walk.parentName = name ? name : "";
        const char* dso = AiNodeGetStr(args.proceduralNode, "dso");
        walk.dso = dso ? dso : "";
        const char* data = AiNodeGetStr(args.proceduralNode, "data");
        walk.data = data ? data : "";
    }
    const IObject top = archive.getTop();
    const std::vector<std::string> noPath;
    for (size_t i = 0; i < top.getNumChildren(); ++i)
        walk.Walk(top, top.getChildHeader(i).getName(), noPath.end(), noPath.end(), 0);
}
