#ifndef ALEMBIC_ABCCOREABSTRACT_ARCHIVEWRITER_H
#define ALEMBIC_ABCCOREABSTRACT_ARCHIVEWRITER_H

#include <Alembic/AbcCoreAbstract/ForwardDeclarations.h>
#include <Alembic/AbcCoreAbstract/MetaData.h>
#include <Alembic/AbcCoreAbstract/TimeSampling.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// An archive being written. It is completed when the last handle to it (and
// to everything in it) is released.
class ArchiveWriter : private Util::noncopyable
{
public:
    virtual ~ArchiveWriter() {}

    virtual const std::string &getName() const = 0;
    virtual const MetaData &getMetaData() const = 0;
    virtual ObjectWriterPtr getTop() = 0;

    // Returns the index of an equal sampling when there is one.
    virtual uint32_t addTimeSampling(const TimeSampling &ts) = 0;
    virtual TimeSamplingPtr getTimeSampling(uint32_t index) = 0;
    virtual uint32_t getNumTimeSamplings() = 0;
    virtual index_t getMaxNumSamplesForTimeSamplingIndex(uint32_t index) = 0;
    virtual void setMaxNumSamplesForTimeSamplingIndex(uint32_t index, index_t maxSamples) = 0;

    virtual ArchiveWriterPtr asArchivePtr() = 0;

    virtual void setCompressionHint(int32_t) {}
    virtual int32_t getCompressionHint() const { return -1; }
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
