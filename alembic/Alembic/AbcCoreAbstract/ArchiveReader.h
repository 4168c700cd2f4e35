#ifndef ALEMBIC_ABCCOREABSTRACT_ARCHIVEREADER_H
#define ALEMBIC_ABCCOREABSTRACT_ARCHIVEREADER_H

#include <Alembic/AbcCoreAbstract/ForwardDeclarations.h>
#include <Alembic/AbcCoreAbstract/MetaData.h>
#include <Alembic/AbcCoreAbstract/TimeSampling.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// An archive opened for reading.
class ArchiveReader : private Util::noncopyable
{
public:
    virtual ~ArchiveReader() {}

    virtual const std::string &getName() const = 0;
    virtual const MetaData &getMetaData() const = 0;
    virtual ObjectReaderPtr getTop() = 0;

    virtual uint32_t getNumTimeSamplings() = 0;
    // Throws for an index past the archive's time samplings.
    virtual TimeSamplingPtr getTimeSampling(uint32_t index) = 0;
    // The largest sample count of a property using that time sampling, or -1 if unknown.
    virtual index_t getMaxNumSamplesForTimeSamplingIndex(uint32_t index) = 0;

    // The writing library's version, e.g. 10709.
    virtual int32_t getArchiveVersion() = 0;

    virtual ArchiveReaderPtr asArchivePtr() = 0;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
