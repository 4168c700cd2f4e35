#ifndef ALEMBIC_ABCGEOM_SCHEMATIMESAMPLING_H
#define ALEMBIC_ABCGEOM_SCHEMATIMESAMPLING_H

// How the schema writers turn their time sampling argument (an index, or a
// sampling to add to the archive) into the index their properties use.

#include <Alembic/AbcGeom/Foundation.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

// Adds the sampling to the archive that holds the compound (or finds its twin).
inline uint32_t AddTimeSampling(const OCompoundProperty &iCompound, const AbcA::TimeSampling &iTime)
{
    OCompoundProperty compound = iCompound;
    return compound.getObject().getArchive().addTimeSampling(iTime);
}

inline uint32_t ResolveTimeSamplingIndex(const OCompoundProperty &iCompound, const Argument &iArg0,
                                         const Argument &iArg1, const Argument &iArg2,
                                         const Argument &iArg3)
{
    Arguments args;
    iArg0.setInto(args);
    iArg1.setInto(args);
    iArg2.setInto(args);
    iArg3.setInto(args);
    if (args.getTimeSampling()) { return AddTimeSampling(iCompound, *args.getTimeSampling()); }
    return args.getTimeSamplingIndex();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
