#pragma once
// What the mesh writers read of one polygon mesh or subdivision surface,
// worked out once per object and handed to the node-cache key, the source
// writer, the instance writer and the mesh-light road.

#include "writers/MeshSchemas.h"
#include "walk/SampleTimes.h"
#include "walk/TagList.h"

#include <Alembic/AbcGeom/All.h>

#include <string>

class ProcArgs;

struct MeshInputs
{
    std::string fullName; // the object's full name in the archive
    std::string nodeName; // the name prefix followed by the full name
    // Collected only when tags can change what is written (TagsMatter).
    TagList tags;
    // The deformation sample times (PolyMeshSampleTimes, SubDSampleTimes below).
    SampleTimeSet times;
    // The last stored sample at or before the frame, where single-sample data
    // (UVs, face sets, arbitrary parameters) is read.
    double floorTime = 0.0;
    Alembic::Abc::ISampleSelector floor;
    VelocityMotion motion;
    // The UV archive's mesh standing for the object; invalid without one.
    Alembic::AbcGeom::IPolyMesh uvMesh;
};

// The deformation sample times: one time, the floor sample, for heterogeneous
// topology; otherwise the times that cover the shutter window.
void PolyMeshSampleTimes(const Alembic::AbcGeom::IPolyMesh& mesh, const ProcArgs& args, SampleTimeSet* times);
void SubDSampleTimes(const Alembic::AbcGeom::ISubD& subd, const ProcArgs& args, SampleTimeSet* times);

MeshInputs ReadMeshInputs(const Alembic::AbcGeom::IPolyMesh& mesh, const ProcArgs& args);
MeshInputs ReadMeshInputs(const Alembic::AbcGeom::ISubD& subd, const ProcArgs& args);
