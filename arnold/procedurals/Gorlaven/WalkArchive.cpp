#include "ArchiveRoads.h"

#include "ProcArgs.h"

// The object walk and the geometry writers it dispatches to are not part of
// the library yet: a walk currently emits nothing.
void WalkArchive(Alembic::Abc::IArchive& archive, ProcArgs& args)
{
    (void)archive;
    AiMsgDebug("reading file %s", args.filename.c_str());
}
