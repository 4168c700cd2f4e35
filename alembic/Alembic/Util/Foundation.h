#ifndef ALEMBIC_UTIL_FOUNDATION_H
#define ALEMBIC_UTIL_FOUNDATION_H

// Basic types shared by every layer of the archive library.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <half.h>

#include <Alembic/Util/VersionNamespace.h>

namespace Alembic {
namespace Util {
inline namespace ALEMBIC_VERSION_NS {

using std::shared_ptr;
using std::weak_ptr;
using std::unique_ptr;
using std::dynamic_pointer_cast;
using std::static_pointer_cast;
using std::enable_shared_from_this;

typedef std::uint8_t  uint8_t;
typedef std::int8_t   int8_t;
typedef std::uint16_t uint16_t;
typedef std::int16_t  int16_t;
typedef std::uint32_t uint32_t;
typedef std::int32_t  int32_t;
typedef std::uint64_t uint64_t;
typedef std::int64_t  int64_t;
typedef half          float16_t;
typedef float         float32_t;
typedef double        float64_t;
typedef std::string   string;
typedef std::wstring  wstring;
typedef unsigned char byte_t;

// A one-byte boolean that can be stored in arrays without std::vector<bool>.
class bool_t
{
public:
    bool_t() : m_bool(false) {}
    // Implicit here and back through operator bool, so plain bool values can be assigned to and
    // read from bool_t arrays without casts.
    bool_t(bool b) : m_bool(b) {}
    bool_t &operator=(bool b) { m_bool = b; return *this; }
    bool asBool() const { return m_bool; }
    operator bool() const { return m_bool; }
    bool operator!() const { return !m_bool; }
    bool operator==(const bool_t &o) const { return m_bool == o.m_bool; }
    bool operator!=(const bool_t &o) const { return m_bool != o.m_bool; }
private:
    bool m_bool;
};
// PODNumBytes() reports 1 for kBooleanPOD, so element counts and byte counts of boolean arrays
// agree only while this holds.
static_assert(sizeof(bool_t) == 1, "bool_t must be one byte");

// Non-copyable base.
class noncopyable
{
protected:
    // Protected, so the class can be used only as a base. The destructor is not virtual, and being
    // protected it also stops deletion through a noncopyable pointer.
    noncopyable() = default;
    ~noncopyable() = default;
public:
    noncopyable(const noncopyable &) = delete;
    noncopyable &operator=(const noncopyable &) = delete;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Util
} // namespace Alembic

#endif
