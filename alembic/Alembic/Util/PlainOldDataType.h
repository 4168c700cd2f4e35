#ifndef ALEMBIC_UTIL_PLAINOLDDATATYPE_H
#define ALEMBIC_UTIL_PLAINOLDDATATYPE_H

#include <Alembic/Util/Foundation.h>

#include <limits>
#include <ostream>

namespace Alembic {
namespace Util {
inline namespace ALEMBIC_VERSION_NS {

// The storable element types. The numbering is the on-disk numbering.
enum PlainOldDataType
{
    // Values count up from 0, so kUint8POD is 1 and kFloat32POD is 10. Inserting or reordering
    // entries would shift the later ones and change the meaning of numbers already stored.
    kBooleanPOD,
    kUint8POD,
    kInt8POD,
    kUint16POD,
    kInt16POD,
    kUint32POD,
    kInt32POD,
    kUint64POD,
    kInt64POD,
    kFloat16POD,
    kFloat32POD,
    kFloat64POD,
    kStringPOD,
    kWstringPOD,

    // Equals 14, the number of real types, because the numbering starts at 0. PODFromName() uses
    // it as its loop bound, so a new type belongs directly above it.
    kNumPlainOldDataTypes,
    // Lies outside the range of real types, so appending a type does not move it.
    kUnknownPOD = 127
};

// Base of the traits structs: it exposes the enum value and the C++ type as members, so generic
// code can get from one to the other.
template <PlainOldDataType PENUM, class PTYPE>
struct PODTraits
{
    static const PlainOldDataType pod_enum = PENUM;
    typedef PTYPE value_type;
};

// Stamps out one traits struct. numBytes() is a plain sizeof, so for the two string types it gives
// the size of the string object and not the length of its text.
#define ALEMBIC_UTIL_DECLARE_POD_TRAITS(PENUM, PTYPE, PNAME, DFLT, TNAME) \
    struct TNAME : public PODTraits<PENUM, PTYPE>                         \
    {                                                                     \
        static const char *name() { return PNAME; }                       \
        static PTYPE default_value() { return DFLT; }                     \
        static size_t numBytes() { return sizeof(PTYPE); }                \
    };

// The names given here are repeated in PODName(), and PODFromName() searches only that function,
// so the two sets have to stay equal.
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kBooleanPOD, bool_t, "bool_t", bool_t(false), BooleanPODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kUint8POD, uint8_t, "uint8_t", 0, Uint8PODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kInt8POD, int8_t, "int8_t", 0, Int8PODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kUint16POD, uint16_t, "uint16_t", 0, Uint16PODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kInt16POD, int16_t, "int16_t", 0, Int16PODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kUint32POD, uint32_t, "uint32_t", 0, Uint32PODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kInt32POD, int32_t, "int32_t", 0, Int32PODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kUint64POD, uint64_t, "uint64_t", 0, Uint64PODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kInt64POD, int64_t, "int64_t", 0, Int64PODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kFloat16POD, float16_t, "float16_t", float16_t(0.0f), Float16PODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kFloat32POD, float32_t, "float32_t", 0.0f, Float32PODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kFloat64POD, float64_t, "float64_t", 0.0, Float64PODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kStringPOD, string, "string", string(), StringPODTraits)
ALEMBIC_UTIL_DECLARE_POD_TRAITS(kWstringPOD, wstring, "wstring", wstring(), WstringPODTraits)

#undef ALEMBIC_UTIL_DECLARE_POD_TRAITS

template <PlainOldDataType PENUM> struct PODTraitsFromEnum {};
// From enum to traits. The primary template is empty, so asking for a member with an unmapped
// value such as kUnknownPOD fails to compile.
template <> struct PODTraitsFromEnum<kBooleanPOD> : public BooleanPODTraits {};
template <> struct PODTraitsFromEnum<kUint8POD> : public Uint8PODTraits {};
template <> struct PODTraitsFromEnum<kInt8POD> : public Int8PODTraits {};
template <> struct PODTraitsFromEnum<kUint16POD> : public Uint16PODTraits {};
template <> struct PODTraitsFromEnum<kInt16POD> : public Int16PODTraits {};
template <> struct PODTraitsFromEnum<kUint32POD> : public Uint32PODTraits {};
template <> struct PODTraitsFromEnum<kInt32POD> : public Int32PODTraits {};
template <> struct PODTraitsFromEnum<kUint64POD> : public Uint64PODTraits {};
template <> struct PODTraitsFromEnum<kInt64POD> : public Int64PODTraits {};
template <> struct PODTraitsFromEnum<kFloat16POD> : public Float16PODTraits {};
template <> struct PODTraitsFromEnum<kFloat32POD> : public Float32PODTraits {};
template <> struct PODTraitsFromEnum<kFloat64POD> : public Float64PODTraits {};
template <> struct PODTraitsFromEnum<kStringPOD> : public StringPODTraits {};
template <> struct PODTraitsFromEnum<kWstringPOD> : public WstringPODTraits {};

template <class PTYPE> struct PODTraitsFromType {};
// From C++ type to traits, matched by exact type: bool_t is mapped, while plain bool falls to the
// empty primary template.
template <> struct PODTraitsFromType<bool_t> : public BooleanPODTraits {};
template <> struct PODTraitsFromType<uint8_t> : public Uint8PODTraits {};
template <> struct PODTraitsFromType<int8_t> : public Int8PODTraits {};
template <> struct PODTraitsFromType<uint16_t> : public Uint16PODTraits {};
template <> struct PODTraitsFromType<int16_t> : public Int16PODTraits {};
template <> struct PODTraitsFromType<uint32_t> : public Uint32PODTraits {};
template <> struct PODTraitsFromType<int32_t> : public Int32PODTraits {};
template <> struct PODTraitsFromType<uint64_t> : public Uint64PODTraits {};
template <> struct PODTraitsFromType<int64_t> : public Int64PODTraits {};
template <> struct PODTraitsFromType<float16_t> : public Float16PODTraits {};
template <> struct PODTraitsFromType<float32_t> : public Float32PODTraits {};
template <> struct PODTraitsFromType<float64_t> : public Float64PODTraits {};
template <> struct PODTraitsFromType<string> : public StringPODTraits {};
template <> struct PODTraitsFromType<wstring> : public WstringPODTraits {};

// Bytes of one value; strings report the size of the in-memory object.
inline size_t PODNumBytes(PlainOldDataType pod)
{
    switch (pod)
    {
    case kBooleanPOD: case kUint8POD: case kInt8POD: return 1;
    case kUint16POD: case kInt16POD: case kFloat16POD: return 2;
    case kUint32POD: case kInt32POD: case kFloat32POD: return 4;
    case kUint64POD: case kInt64POD: case kFloat64POD: return 8;
    case kStringPOD: return sizeof(string);
    case kWstringPOD: return sizeof(wstring);
    // Reached for kUnknownPOD and for numbers outside the enum, so a caller that divides by the
    // result has to rule out 0 first.
    default: return 0;
    }
}

inline const char *PODName(PlainOldDataType pod)
{
    switch (pod)
    {
    case kBooleanPOD: return "bool_t";
    case kUint8POD: return "uint8_t";
    case kInt8POD: return "int8_t";
    case kUint16POD: return "uint16_t";
    case kInt16POD: return "int16_t";
    case kUint32POD: return "uint32_t";
    case kInt32POD: return "int32_t";
    case kUint64POD: return "uint64_t";
    case kInt64POD: return "int64_t";
    case kFloat16POD: return "float16_t";
    case kFloat32POD: return "float32_t";
    case kFloat64POD: return "float64_t";
    case kStringPOD: return "string";
    case kWstringPOD: return "wstring";
    // No real type has this name, which means PODFromName("UNKNOWN") finds no match and also ends
    // at kUnknownPOD.
    default: return "UNKNOWN";
    }
}

inline PlainOldDataType PODFromName(const std::string &n)
{
    // Tries the types in order and compares the whole name, case included. "float32_t" matches at
    // i = 10, while "float" matches nothing and gives kUnknownPOD.
    for (int i = 0; i < kNumPlainOldDataTypes; ++i)
    {
        if (n == PODName(PlainOldDataType(i))) { return PlainOldDataType(i); }
    }
    return kUnknownPOD;
}

// Without this overload the unscoped enum would convert to an integer, and kFloat32POD would print
// as 10 instead of float32_t.
inline std::ostream &operator<<(std::ostream &os, PlainOldDataType pod)
{
    return os << PODName(pod);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Util
} // namespace Alembic

#endif
