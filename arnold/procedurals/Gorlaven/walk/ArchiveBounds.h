#pragma once
// The bounds of an archive over a procedural node's shutter window: from the
// bounds stored on the archive's top object, or from the self bounds of every
// shape in world space.

#include <ai.h>

#include <Alembic/Abc/All.h>

#include <Imath/ImathBox.h>
#include <Imath/ImathMatrix.h>

#include <string>

class ProcArgs;

// Writes into box the bounds of the archive at archiveName over the shutter
// window of args. An archive that cannot be read (or fails while it is read)
// gives the empty box: +infinity minimum, -infinity maximum.
void AccumulateBounds(const std::string& archiveName, const ProcArgs& args, AtBBox* box);

// Grows bounds by the world-space self bounds, at time, of every curves, NURBS
// patch, points, polygon mesh and subdivision surface at and below object.
void AccumulateArchiveBounds(const Alembic::Abc::IObject& object, double time, Imath::Box3d* bounds);

// Grows bounds by one object's self bounds at time, taken to world space;
// an object without valid self bounds adds nothing.
void AccumulateObjectBounds(const Alembic::Abc::IObject& object, double time, Imath::Box3d* bounds);

// The product, nearest parent first (row vectors), of the local matrices at
// time of the object's transform ancestors; its own schema adds none.
Imath::M44d GetWorldMatrix(const Alembic::Abc::IObject& object, double time);

// The box as the renderer's floats: an empty box (or an axis that is) as
// +infinity minimum and -infinity maximum, values past the float range as
// infinities of their sign.
AtBBox ToRendererBox(const Imath::Box3d& bounds);
