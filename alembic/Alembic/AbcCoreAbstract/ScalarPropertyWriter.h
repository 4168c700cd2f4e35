#ifndef ALEMBIC_ABCCOREABSTRACT_SCALARPROPERTYWRITER_H
#define ALEMBIC_ABCCOREABSTRACT_SCALARPROPERTYWRITER_H

#include <Alembic/AbcCoreAbstract/BasePropertyWriter.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

class ScalarPropertyWriter : public BasePropertyWriter
{
public:
    ~ScalarPropertyWriter() override {}

    const DataType &getDataType() const { return getHeader().getDataType(); }

    // `sample` points at extent values of the POD (std::string / std::wstring
    // objects for string PODs).
    virtual void setSample(const void *sample) = 0;
    // Repeats the previous sample (throws when there is none).
    virtual void setFromPreviousSample() = 0;
    virtual size_t getNumSamples() = 0;
    virtual void setTimeSamplingIndex(uint32_t index) = 0;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
