#include "writers/ShapeWriters.h"

#include "writers/ArbGeomParams.h"
#include "walk/CollectTags.h"
#include "caches/MeshCacheKey.h"
#include "writers/MeshSchemas.h"
#include "caches/NodeCache.h"
#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"
#include "writers/ProceduralUserParams.h"
#include "overrides/ShapeMatching.h"
#include "writers/WriteInstance.h"
#include "writers/WriteMeshSource.h"
#include "overrides/WriteOverrides.h"

#include <JsonUtils.h>

using namespace Alembic::AbcGeom;

namespace
{

template <class SCHEMA_OBJECT>
bool IsWritable(const SCHEMA_OBJECT& object)
{
    return object.valid() && object.getSchema().valid();
}

AtNode* CachedNode(ProcArgs& args, const std::string& key)
{
    return args.nodeCache ? args.nodeCache->GetNode(key) : nullptr;
}

} // namespace

void ProcessPolyMesh(IPolyMesh& mesh, ProcArgs& args, const MatrixSampleMap* xformSamples)
{
    if (!IsWritable(mesh))
        return;
    const std::string fullName = mesh.getFullName();
    const std::string nodeName = args.nameprefix + fullName;
    SampleTimeSet times;
    PolyMeshSampleTimes(mesh, args, &times);
    const std::string key = PolyMeshCacheKey(nodeName, fullName, mesh, args, times);
    // The first holder of a key writes its source node; a holder that meets
    // the key while it is being written waits for that key only, and then
    // instances what was written. Nothing else is held meanwhile.
    AtNode* source = nullptr;
    if (args.nodeCache)
    {
        NodeCache::Reservation reservation;
        source = args.nodeCache->GetOrReserve(key, &reservation);
        if (!source)
        {
            source = WritePolyMesh(nodeName, fullName, key, mesh, args, times);
            reservation.Release(source);
        }
    }
    else
        source = WritePolyMesh(nodeName, fullName, key, mesh, args, times);
    AtNode* instance = source ? InstancePolyMesh(nodeName, fullName, mesh, args, xformSamples, source) : nullptr;
    if (IsMeshLight(fullName, mesh, args))
        CreateMeshLight(nodeName, fullName, mesh, args, xformSamples, instance);
}

void ProcessSubD(ISubD& subd, ProcArgs& args, const MatrixSampleMap* xformSamples)
{
    if (!IsWritable(subd))
        return;
    const std::string fullName = subd.getFullName();
    const std::string nodeName = args.nameprefix + fullName;
    SampleTimeSet times;
    SubDSampleTimes(subd, args, &times);
    const std::string key = SubDCacheKey(nodeName, fullName, subd, args, times);
    AtNode* source = CachedNode(args, key);
    if (!source)
    {
        source = WriteSubD(nodeName, fullName, key, subd, args, times);
        if (source)
            AiNodeSetStr(source, "subdiv_type", "catclark");
    }
    if (source)
        InstanceSubD(nodeName, fullName, subd, args, xformSamples, source);
}

bool IsMeshLight(const std::string& fullName, const IPolyMesh& mesh, const ProcArgs& args)
{
    if (!args.hasAttributes)
        return false;
    TagList tags;
    CollectTags(mesh, &tags, args);
    for (const std::string& key : ObjectKeyMatches(fullName, args.attributeKeys, tags))
    {
        const Json::Value& entry = JsonMember(args.attributes, key);
        if (JsonHasMember(entry, "convert_to_mesh_light"))
            return JsonTruth(JsonMember(entry, "convert_to_mesh_light"));
    }
    return false;
}

void CreateMeshLight(const std::string& nodeName, const std::string& fullName, const IPolyMesh& mesh, ProcArgs& args,
                     const MatrixSampleMap* xformSamples, AtNode* instance)
{
    (void)xformSamples;
    if (!instance)
    {
        AiMsgWarning("[ABC] %s has no mesh instance; its mesh light is not emitted", fullName.c_str());
        return;
    }
    AtNode* light = AiNode("mesh_light");
    if (!light)
        return;
    const std::string name = nodeName + ":Meshlight";
    AiNodeSetStr(light, "name", name.c_str());
    AiNodeSetPtr(light, "mesh", instance);
    const IPolyMeshSchema& schema = mesh.getSchema();
    if (args.hasAttributes)
    {
        TagList tags;
        CollectTags(mesh, &tags, args);
        ApplyOverrides(fullName, light, tags, args);
    }
    AddArbitraryGeomParams(schema.getArbGeomParams(),
                           FloorSelector(schema.getTimeSampling(), MeshSampleCount(schema), args), light);
    CopyProceduralUserParams(args.proceduralNode, light);
    if (args.nodeCollector)
        args.nodeCollector->AddNode(light);
}
