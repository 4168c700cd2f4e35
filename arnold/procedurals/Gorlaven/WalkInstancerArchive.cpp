#include "ArchiveRoads.h"

#include "ProcArgs.h"

// The instancer expansion is not part of the library yet: it emits nothing.
void WalkInstancerArchive(Alembic::Abc::IArchive& archive, ProcArgs& args)
{
    (void)archive;
    (void)args;
}
