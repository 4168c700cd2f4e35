#ifndef ALEMBIC_ABCCOREABSTRACT_ARRAYSAMPLE_H
#define ALEMBIC_ABCCOREABSTRACT_ARRAYSAMPLE_H

#include <Alembic/AbcCoreAbstract/ArraySampleKey.h>
#include <Alembic/AbcCoreAbstract/DataType.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// A view of array data: a pointer to numPoints * extent values (std::string /
// std::wstring objects for string PODs), its type and dimensions. It does not
// own the data; samples handed out by readers are owned by their shared_ptr.
class ArraySample
{
public:
    typedef ArraySampleKey Key;

    ArraySample() : m_data(nullptr) {}
    ArraySample(const void *data, const DataType &dataType, const Dimensions &dims)
        : m_data(data), m_dataType(dataType), m_dimensions(dims) {}

    const void *getData() const { return m_data; }
    const DataType &getDataType() const { return m_dataType; }
    const Dimensions &getDimensions() const { return m_dimensions; }
    size_t size() const { return m_dimensions.numPoints(); }

    bool valid() const
    {
        return m_dataType.getPod() != kUnknownPOD && (m_data != nullptr || m_dimensions.numPoints() == 0);
    }
    void reset()
    {
        m_data = nullptr;
        m_dataType = DataType();
        m_dimensions = Dimensions();
    }

    // The content key (digest of the bytes as they would be stored).
    Key getKey() const;

private:
    const void *m_data;
    DataType m_dataType;
    Dimensions m_dimensions;
};

typedef Util::shared_ptr<ArraySample> ArraySamplePtr;

// A sample owning storage for numPoints(dims) * extent values of the type
// (numeric storage is left uninitialised for the reader to fill).
ArraySamplePtr AllocateArraySample(const DataType &dataType, const Dimensions &dims);

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
