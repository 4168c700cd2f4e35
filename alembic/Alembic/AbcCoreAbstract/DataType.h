#ifndef ALEMBIC_ABCCOREABSTRACT_DATATYPE_H
#define ALEMBIC_ABCCOREABSTRACT_DATATYPE_H

#include <Alembic/AbcCoreAbstract/Foundation.h>

#include <ostream>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// The element type of a property: a POD and how many of them make one value.
class DataType
{
public:
    DataType() : m_pod(kUnknownPOD), m_extent(1) {}
    explicit DataType(PlainOldDataType pod, uint8_t extent = 1) : m_pod(pod), m_extent(extent) {}

    PlainOldDataType getPod() const { return m_pod; }
    void setPod(PlainOldDataType pod) { m_pod = pod; }
    uint8_t getExtent() const { return m_extent; }
    void setExtent(uint8_t e) { m_extent = e; }

    // Bytes of one value; strings report the size of the in-memory objects.
    size_t getNumBytes() const { return PODNumBytes(m_pod) * size_t(m_extent); }

    bool operator==(const DataType &o) const { return m_pod == o.m_pod && m_extent == o.m_extent; }
    bool operator!=(const DataType &o) const { return !(*this == o); }
    bool operator<(const DataType &o) const
    {
        return m_pod != o.m_pod ? m_pod < o.m_pod : m_extent < o.m_extent;
    }

private:
    PlainOldDataType m_pod;
    uint8_t m_extent;
};

inline std::ostream &operator<<(std::ostream &os, const DataType &dt)
{
    os << PODName(dt.getPod());
    if (dt.getExtent() > 1) { os << "[" << int(dt.getExtent()) << "]"; }
    return os;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
