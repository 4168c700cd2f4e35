#ifndef ALEMBIC_UTIL_DIMENSIONS_H
#define ALEMBIC_UTIL_DIMENSIONS_H

#include <Alembic/Util/Foundation.h>

#include <ostream>

namespace Alembic {
namespace Util {
inline namespace ALEMBIC_VERSION_NS {

// The shape of an array sample: rank and the size along each axis.
template <class T>
class BaseDimensions
{
public:
    BaseDimensions() {}
    explicit BaseDimensions(const T &single) : m_vector(1, single) {}
    template <class Y>
    BaseDimensions(const BaseDimensions<Y> &o)
    {
        m_vector.resize(o.rank());
        for (size_t i = 0; i < o.rank(); ++i) { m_vector[i] = static_cast<T>(o[i]); }
    }

    size_t rank() const { return m_vector.size(); }
    // Kept axes retain their sizes and added ones start at 0, so numPoints() stays 0 until each
    // new axis is set.
    void setRank(size_t r) { m_vector.resize(r, T(0)); }

    T &operator[](size_t i) { return m_vector[i]; }
    const T &operator[](size_t i) const { return m_vector[i]; }

    T *rootPtr() { return m_vector.empty() ? nullptr : &m_vector.front(); }
    const T *rootPtr() const { return m_vector.empty() ? nullptr : &m_vector.front(); }

    size_t numPoints() const
    {
        // The product below starts at 1, so without this test rank 0 would count as one point.
        // Extents {2, 3} give 6.
        if (m_vector.empty()) { return 0; }
        size_t n = 1;
        for (const T &v : m_vector) { n *= static_cast<size_t>(v); }
        return n;
    }

    bool operator==(const BaseDimensions &o) const { return m_vector == o.m_vector; }
    bool operator!=(const BaseDimensions &o) const { return m_vector != o.m_vector; }

private:
    std::vector<T> m_vector;
};

typedef BaseDimensions<uint64_t> Dimensions;

template <class T>
inline std::ostream &operator<<(std::ostream &os, const BaseDimensions<T> &d)
{
    os << "{";
    for (size_t i = 0; i < d.rank(); ++i) { os << (i ? ", " : "") << d[i]; }
    return os << "}";
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Util
} // namespace Alembic

#endif
