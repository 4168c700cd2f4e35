#include "writers/ShapeWriters.h"

#include "caches/MeshCacheKey.h"
#include "writers/MeshSchemas.h"
#include "caches/NodeCache.h"
#include "callbacks/ProcArgs.h"
#include "writers/WriteInstance.h"
#include "writers/WriteMeshSource.h"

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
    const MeshInputs inputs = ReadMeshInputs(mesh, args);
    const std::string key = PolyMeshCacheKey(mesh, inputs, args);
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
            source = WritePolyMesh(mesh, inputs, key, args);
            reservation.Release(source);
        }
    }
    else
        source = WritePolyMesh(mesh, inputs, key, args);
    AtNode* instance = source ? InstancePolyMesh(mesh, inputs, args, xformSamples, source) : nullptr;
    if (IsMeshLight(inputs, args))
        CreateMeshLight(mesh, inputs, args, instance);
}

void ProcessSubD(ISubD& subd, ProcArgs& args, const MatrixSampleMap* xformSamples)
{
    if (!IsWritable(subd))
        return;
    const MeshInputs inputs = ReadMeshInputs(subd, args);
    const std::string key = SubDCacheKey(subd, inputs, args);
    AtNode* source = CachedNode(args, key);
    if (!source)
    {
        source = WriteSubD(subd, inputs, key, args);
        if (source)
            AiNodeSetStr(source, "subdiv_type", "catclark");
    }
    if (source)
        InstanceSubD(subd, inputs, args, xformSamples, source);
}
