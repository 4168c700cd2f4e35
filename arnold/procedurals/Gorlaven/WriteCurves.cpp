#include "ShapeWriters.h"

#include "ProcArgs.h"

// Curves are not written yet: the object is only traced.
void ProcessCurves(Alembic::AbcGeom::ICurves& curves, ProcArgs& args, const MatrixSampleMap* xformSamples)
{
    (void)args;
    (void)xformSamples;
    AiMsgDebug("[ABC] Curves %s: no curves writer yet, nothing emitted", curves.getFullName().c_str());
}
