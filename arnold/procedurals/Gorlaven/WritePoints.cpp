#include "ShapeWriters.h"

#include "ProcArgs.h"

// Points are not written yet: the object is only traced.
void ProcessPoints(Alembic::AbcGeom::IPoints& points, ProcArgs& args, const MatrixSampleMap* xformSamples)
{
    (void)args;
    (void)xformSamples;
    AiMsgDebug("[ABC] Points %s: no points writer yet, nothing emitted", points.getFullName().c_str());
}
