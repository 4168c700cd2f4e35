// One run of the exporter: scene in, material library out.

#ifndef BREVASK_EXPORTER_H
#define BREVASK_EXPORTER_H

#include "ExporterOptions.h"

#include <ostream>

// Exit status of a run with parsed options: 0 when every root shader was
// written; 1 when the input is missing, would be overwritten, does not load,
// the archive cannot be created or some root could not be written. The
// missing-input and overwrite lines go to `out`; everything else goes
// through the Arnold log.
int RunExporter(ExporterOptions options, std::ostream& out);

#endif
