#ifndef ALEMBIC_ABCCOREABSTRACT_ARRAYPROPERTYREADER_H
#define ALEMBIC_ABCCOREABSTRACT_ARRAYPROPERTYREADER_H

#include <Alembic/AbcCoreAbstract/ArraySample.h>
#include <Alembic/AbcCoreAbstract/BasePropertyReader.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// An array property being read: an array of values per sample.
class ArrayPropertyReader : public BasePropertyReader
{
public:
    ~ArrayPropertyReader() override {}

    const DataType &getDataType() const { return getHeader().getDataType(); }
    TimeSamplingPtr getTimeSampling() const { return getHeader().getTimeSampling(); }

    virtual size_t getNumSamples() = 0;
    virtual bool isConstant() = 0;
    // True when every sample written had exactly one element.
    virtual bool isScalarLike() = 0;

    // Reads sample i. Throws for damaged samples.
    virtual void getSample(index_t i, ArraySamplePtr &sample) = 0;
    // The stored key of sample i; false when it cannot be had.
    virtual bool getKey(index_t i, ArraySampleKey &key) = 0;
    virtual void getDimensions(index_t i, Dimensions &dims) = 0;
    // Reads sample i converted to another numeric POD into `into`
    // (numPoints * extent values). Throws for string conversions.
    virtual void getAs(index_t i, void *into, PlainOldDataType pod) = 0;

    std::pair<index_t, chrono_t> getFloorIndex(chrono_t t)
    { return getTimeSampling()->getFloorIndex(t, index_t(getNumSamples())); }
    std::pair<index_t, chrono_t> getCeilIndex(chrono_t t)
    { return getTimeSampling()->getCeilIndex(t, index_t(getNumSamples())); }
    std::pair<index_t, chrono_t> getNearIndex(chrono_t t)
    { return getTimeSampling()->getNearIndex(t, index_t(getNumSamples())); }
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
