#include "ShapeWriters.h"

#include "ProcArgs.h"

// Lights are not written yet: the object is only traced.
void ProcessLight(Alembic::AbcGeom::ILight& light, ProcArgs& args, const MatrixSampleMap* xformSamples)
{
    (void)args;
    (void)xformSamples;
    AiMsgDebug("[ABC] Light %s: no light writer yet, nothing emitted", light.getFullName().c_str());
}
