#pragma once
// What the mesh writers share between polygon meshes and subdivision
// surfaces: sample counts, the parameters that overrides may change on a
// source node, the choice of velocity motion and the UV archive lookup.

#include "walk/SampleTimes.h"
#include "walk/TagList.h"

#include <Alembic/AbcGeom/All.h>

#include <string>

class ProcArgs;

// The polymesh parameters that the node-cache key digests and that the mesh
// writers take from the attribute overrides.
bool IsMeshOverrideParameter(const std::string& name);

// Sample count of the deformation: the positions' for a polygon mesh, the
// schema's largest for a subdivision surface.
inline size_t MeshSampleCount(const Alembic::AbcGeom::IPolyMeshSchema& schema)
{
    const Alembic::Abc::IP3fArrayProperty positions = schema.getPositionsProperty();
    return positions.valid() ? positions.getNumSamples() : 0;
}
inline size_t MeshSampleCount(const Alembic::AbcGeom::ISubDSchema& schema)
{
    return schema.getNumSamples();
}

// Velocity motion: a second position key made from one stored sample.
struct VelocityMotion
{
    bool used = false;
    // Scale of the velocities (per frame): 1 / fps times every
    // "velocity_multiplier" that applies and the holder's "scaleVelocity".
    float scale = 0.0f;
    // Frames from the stored sample to the requested frame.
    float framesPast = 0.0f;
};

// Chosen when there is exactly one deformation time, the shutter is open and
// the schema has velocities.
VelocityMotion ChooseVelocityMotion(bool hasVelocities, const Alembic::Abc::TimeSamplingPtr& timeSampling,
                                    size_t numSamples, const std::string& nodeName, const TagList& tags,
                                    const ProcArgs& args, const SampleTimeSet& times);

// The polygon mesh of the UV archive that stands for the object: found by its
// full name, the last name also tried with "Deformed" appended. Invalid when
// there is no UV archive or no valid polygon mesh at that place.
Alembic::AbcGeom::IPolyMesh UvArchiveMesh(const std::string& fullName, const ProcArgs& args);
