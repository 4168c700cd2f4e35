#ifndef ALEMBIC_ABCCOREABSTRACT_SCALARPROPERTYREADER_H
#define ALEMBIC_ABCCOREABSTRACT_SCALARPROPERTYREADER_H

#include <Alembic/AbcCoreAbstract/BasePropertyReader.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// A scalar property being read: one value of `extent` PODs per sample.
class ScalarPropertyReader : public BasePropertyReader
{
public:
    ~ScalarPropertyReader() override {}

    const DataType &getDataType() const { return getHeader().getDataType(); }
    TimeSamplingPtr getTimeSampling() const { return getHeader().getTimeSampling(); }

    virtual size_t getNumSamples() = 0;
    virtual bool isConstant() = 0;

    // Copies sample i into `into`: extent values of the POD (std::string or
    // std::wstring objects for string PODs). Throws for damaged samples.
    virtual void getSample(index_t i, void *into) = 0;

    // Floor, ceil and nearest sample for a time.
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
