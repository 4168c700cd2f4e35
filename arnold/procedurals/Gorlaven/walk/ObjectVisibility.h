#pragma once
// Whether the walk descends into a transform, and whether a shape or light is
// written at all.

#include <Alembic/Abc/All.h>
#include <Alembic/AbcGeom/All.h>

class ProcArgs;

// A transform hidden in the archive is walked only when an attribute key that
// occurs inside its prefixed name says "forceVisible"; any other transform is
// walked unless its "mtoa_constant_tags" hold "DISPLAY".
bool IsXformVisible(const Alembic::Abc::IObject& object, const Alembic::AbcGeom::IXformSchema& schema,
                    const ProcArgs& args);

// False when an attribute path key containing object (normally a shape's
// transform) sets a "visibility" of at most 128.
bool IsObjectVisible(const Alembic::Abc::IObject& object, const ProcArgs& args);
