#ifndef ALEMBIC_TOOLS_ARCHIVELISTING_H
#define ALEMBIC_TOOLS_ARCHIVELISTING_H

#include <Alembic/AbcCoreAbstract/All.h>

#include <ostream>

namespace AlembicTools {

// Writes the canonical text listing of an archive: versions, time samplings,
// then every object, property and sample, depth first in stored order.
// Throws Alembic::Util::Exception on the first read failure; what was
// listed before stays written.
void WriteArchiveListing(const Alembic::AbcCoreAbstract::ArchiveReaderPtr &archive, std::ostream &out);

// Quoting used by the listing: backslash, double quote and bytes outside
// 32..126 are escaped.
std::string EscapeListingText(const std::string &text);

} // namespace AlembicTools

#endif
