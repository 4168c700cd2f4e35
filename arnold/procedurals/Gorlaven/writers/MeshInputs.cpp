#include "writers/MeshInputs.h"

#include "callbacks/ProcArgs.h"
#include "walk/CollectTags.h"

using namespace Alembic::AbcGeom;

namespace
{

template <class SCHEMA_OBJECT>
void DeformationTimes(const SCHEMA_OBJECT& object, const ProcArgs& args, SampleTimeSet* times)
{
    const typename SCHEMA_OBJECT::schema_type& schema = object.getSchema();
    const size_t numSamples = MeshSampleCount(schema);
    if (schema.getTopologyVariance() == kHeterogenousTopology)
    {
        times->insert(FloorSampleTime(schema.getTimeSampling(), numSamples, args));
        return;
    }
    RelevantSampleTimes(args, schema.getTimeSampling(), numSamples, times);
}

template <class SCHEMA_OBJECT>
void ReadCommonInputs(const SCHEMA_OBJECT& object, const ProcArgs& args, MeshInputs* inputs)
{
    const typename SCHEMA_OBJECT::schema_type& schema = object.getSchema();
    const size_t numSamples = MeshSampleCount(schema);
    inputs->fullName = object.getFullName();
    inputs->nodeName = args.nameprefix + inputs->fullName;
    if (TagsMatter(args))
        CollectTags(object, &inputs->tags, args);
    inputs->floorTime = FloorSampleTime(schema.getTimeSampling(), numSamples, args);
    inputs->floor = ISampleSelector(inputs->floorTime, ISampleSelector::kNearIndex);
    inputs->motion = ChooseVelocityMotion(schema.getVelocitiesProperty().valid(), schema.getTimeSampling(),
                                          numSamples, inputs->nodeName, inputs->tags, args, inputs->times);
    inputs->uvMesh = UvArchiveMesh(inputs->fullName, args);
}

} // namespace

void PolyMeshSampleTimes(const IPolyMesh& mesh, const ProcArgs& args, SampleTimeSet* times)
{
    DeformationTimes(mesh, args, times);
}

void SubDSampleTimes(const ISubD& subd, const ProcArgs& args, SampleTimeSet* times)
{
    DeformationTimes(subd, args, times);
}

MeshInputs ReadMeshInputs(const IPolyMesh& mesh, const ProcArgs& args)
{
    MeshInputs inputs;
    PolyMeshSampleTimes(mesh, args, &inputs.times);
    ReadCommonInputs(mesh, args, &inputs);
    return inputs;
}

MeshInputs ReadMeshInputs(const ISubD& subd, const ProcArgs& args)
{
    MeshInputs inputs;
    SubDSampleTimes(subd, args, &inputs.times);
    ReadCommonInputs(subd, args, &inputs);
    return inputs;
}
