#ifndef ALEMBIC_ABCCOREABSTRACT_ARRAYPROPERTYWRITER_H
#define ALEMBIC_ABCCOREABSTRACT_ARRAYPROPERTYWRITER_H

#include <Alembic/AbcCoreAbstract/ArraySample.h>
#include <Alembic/AbcCoreAbstract/BasePropertyWriter.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

class ArrayPropertyWriter : public BasePropertyWriter
{
public:
    ~ArrayPropertyWriter() override {}

    const DataType &getDataType() const { return getHeader().getDataType(); }

    // Throws when the sample's data type differs from the property's.
    virtual void setSample(const ArraySample &sample) = 0;
    virtual void setFromPreviousSample() = 0;
    virtual size_t getNumSamples() = 0;
    virtual void setTimeSamplingIndex(uint32_t index) = 0;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
