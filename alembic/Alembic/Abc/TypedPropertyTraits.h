#ifndef ALEMBIC_ABC_TYPEDPROPERTYTRAITS_H
#define ALEMBIC_ABC_TYPEDPROPERTYTRAITS_H

#include <Alembic/Abc/TypedPODTraits.h>

#include <cfloat>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// Traits of a typed property: POD, extent, interpretation and value type.
// Typed properties are templates over these.
#define ALEMBIC_ABC_DECLARE_TYPE_TRAITS(VAL, POD, EXTENT, INTERP, PTDEF, DFLT)   \
    struct PTDEF                                                                  \
    {                                                                             \
        static const PlainOldDataType pod_enum = POD;                             \
        static const int extent = EXTENT;                                         \
        typedef PODTraitsFromEnum<POD> pod_traits_type;                           \
        typedef pod_traits_type::value_type pod_type;                             \
        typedef VAL value_type;                                                   \
        static const char *interpretation() { return INTERP; }                    \
        static AbcA::DataType dataType() { return AbcA::DataType(POD, EXTENT); }   \
        static value_type defaultValue() { return DFLT; }                         \
    };

namespace TraitsDefaults {
// For vectors of two components. The explicit setValue() is needed because the default constructor
// of an Imath vector leaves its components uninitialised.
template <class T> inline T zeroVec() { T v; v.setValue(0, 0); return v; }
// Separate from zeroVec because setValue() must receive one argument per component; using the
// wrong one of the pair for a vector type does not compile.
template <class T> inline T zeroVec3() { T v; v.setValue(0, 0, 0); return v; }
// An empty box, not a zero-sized one at the origin: its minimum lies above its maximum, so
// extending it by the point (1, 2, 3) gives a box holding exactly that point. Starting from zeros
// would wrongly keep the origin inside.
template <class T> inline T emptyBox() { T b; b.makeEmpty(); return b; }
// Ones on the diagonal and zeros elsewhere, so that the default transform leaves points where they
// are; an all-zero matrix would collapse them to the origin.
template <class T> inline T identity() { T m; m.makeIdentity(); return m; }
// No call is needed after construction, since the Imath quaternion's default constructor already
// sets the real part to 1 and the vector part to 0, which is no rotation.
template <class T> inline T identityQuat() { return T(); }
// Black. The channels go in through the constructor, and the literal zeros convert to half, float
// or unsigned 8-bit channels alike.
template <class T> inline T zeroColor3() { return T(0, 0, 0); }
// The fourth channel, alpha, is zero as well, so the default is fully transparent black and not
// opaque black.
template <class T> inline T zeroColor4() { return T(0, 0, 0, 0); }
} // namespace TraitsDefaults

// Each row gives the C++ type, the POD, the number of PODs in one value, the interpretation, the
// struct's name and the default. POD and extent together must cover the C++ type exactly, because
// values are written from its memory: V3f is three kFloat32POD elements, 3 x 4 = 12 bytes, and
// Box3d is six kFloat64POD elements, 6 x 8 = 48 bytes. Rows may share a C++ type, as V3fTPTraits
// and P3fTPTraits do, and still be separate structs with their own interpretation.
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(bool_t, kBooleanPOD, 1, "", BooleanTPTraits, bool_t(false))
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(uint8_t, kUint8POD, 1, "", Uint8TPTraits, 0)
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(int8_t, kInt8POD, 1, "", Int8TPTraits, 0)
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(uint16_t, kUint16POD, 1, "", Uint16TPTraits, 0)
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(int16_t, kInt16POD, 1, "", Int16TPTraits, 0)
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(uint32_t, kUint32POD, 1, "", Uint32TPTraits, 0)
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(int32_t, kInt32POD, 1, "", Int32TPTraits, 0)
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(uint64_t, kUint64POD, 1, "", Uint64TPTraits, 0)
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(int64_t, kInt64POD, 1, "", Int64TPTraits, 0)
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(float16_t, kFloat16POD, 1, "", Float16TPTraits, float16_t(0.0f))
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(float32_t, kFloat32POD, 1, "", Float32TPTraits, 0.0f)
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(float64_t, kFloat64POD, 1, "", Float64TPTraits, 0.0)
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(std::string, kStringPOD, 1, "", StringTPTraits, std::string())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(std::wstring, kWstringPOD, 1, "", WstringTPTraits, std::wstring())

ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V2s, kInt16POD, 2, "vector", V2sTPTraits, TraitsDefaults::zeroVec<V2s>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V2i, kInt32POD, 2, "vector", V2iTPTraits, TraitsDefaults::zeroVec<V2i>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V2f, kFloat32POD, 2, "vector", V2fTPTraits, TraitsDefaults::zeroVec<V2f>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V2d, kFloat64POD, 2, "vector", V2dTPTraits, TraitsDefaults::zeroVec<V2d>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V3s, kInt16POD, 3, "vector", V3sTPTraits, TraitsDefaults::zeroVec3<V3s>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V3i, kInt32POD, 3, "vector", V3iTPTraits, TraitsDefaults::zeroVec3<V3i>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V3f, kFloat32POD, 3, "vector", V3fTPTraits, TraitsDefaults::zeroVec3<V3f>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V3d, kFloat64POD, 3, "vector", V3dTPTraits, TraitsDefaults::zeroVec3<V3d>())

ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V2s, kInt16POD, 2, "point", P2sTPTraits, TraitsDefaults::zeroVec<V2s>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V2i, kInt32POD, 2, "point", P2iTPTraits, TraitsDefaults::zeroVec<V2i>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V2f, kFloat32POD, 2, "point", P2fTPTraits, TraitsDefaults::zeroVec<V2f>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V2d, kFloat64POD, 2, "point", P2dTPTraits, TraitsDefaults::zeroVec<V2d>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V3s, kInt16POD, 3, "point", P3sTPTraits, TraitsDefaults::zeroVec3<V3s>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V3i, kInt32POD, 3, "point", P3iTPTraits, TraitsDefaults::zeroVec3<V3i>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V3f, kFloat32POD, 3, "point", P3fTPTraits, TraitsDefaults::zeroVec3<V3f>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(V3d, kFloat64POD, 3, "point", P3dTPTraits, TraitsDefaults::zeroVec3<V3d>())

ALEMBIC_ABC_DECLARE_TYPE_TRAITS(Box2s, kInt16POD, 4, "box", Box2sTPTraits, TraitsDefaults::emptyBox<Box2s>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(Box2i, kInt32POD, 4, "box", Box2iTPTraits, TraitsDefaults::emptyBox<Box2i>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(Box2f, kFloat32POD, 4, "box", Box2fTPTraits, TraitsDefaults::emptyBox<Box2f>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(Box2d, kFloat64POD, 4, "box", Box2dTPTraits, TraitsDefaults::emptyBox<Box2d>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(Box3s, kInt16POD, 6, "box", Box3sTPTraits, TraitsDefaults::emptyBox<Box3s>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(Box3i, kInt32POD, 6, "box", Box3iTPTraits, TraitsDefaults::emptyBox<Box3i>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(Box3f, kFloat32POD, 6, "box", Box3fTPTraits, TraitsDefaults::emptyBox<Box3f>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(Box3d, kFloat64POD, 6, "box", Box3dTPTraits, TraitsDefaults::emptyBox<Box3d>())

ALEMBIC_ABC_DECLARE_TYPE_TRAITS(M33f, kFloat32POD, 9, "matrix", M33fTPTraits, TraitsDefaults::identity<M33f>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(M33d, kFloat64POD, 9, "matrix", M33dTPTraits, TraitsDefaults::identity<M33d>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(M44f, kFloat32POD, 16, "matrix", M44fTPTraits, TraitsDefaults::identity<M44f>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(M44d, kFloat64POD, 16, "matrix", M44dTPTraits, TraitsDefaults::identity<M44d>())

ALEMBIC_ABC_DECLARE_TYPE_TRAITS(Quatf, kFloat32POD, 4, "quat", QuatfTPTraits, TraitsDefaults::identityQuat<Quatf>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(Quatd, kFloat64POD, 4, "quat", QuatdTPTraits, TraitsDefaults::identityQuat<Quatd>())

ALEMBIC_ABC_DECLARE_TYPE_TRAITS(C3h, kFloat16POD, 3, "rgb", C3hTPTraits, TraitsDefaults::zeroColor3<C3h>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(C3f, kFloat32POD, 3, "rgb", C3fTPTraits, TraitsDefaults::zeroColor3<C3f>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(C3c, kUint8POD, 3, "rgb", C3cTPTraits, TraitsDefaults::zeroColor3<C3c>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(C4h, kFloat16POD, 4, "rgba", C4hTPTraits, TraitsDefaults::zeroColor4<C4h>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(C4f, kFloat32POD, 4, "rgba", C4fTPTraits, TraitsDefaults::zeroColor4<C4f>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(C4c, kUint8POD, 4, "rgba", C4cTPTraits, TraitsDefaults::zeroColor4<C4c>())

ALEMBIC_ABC_DECLARE_TYPE_TRAITS(N2f, kFloat32POD, 2, "normal", N2fTPTraits, TraitsDefaults::zeroVec<N2f>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(N2d, kFloat64POD, 2, "normal", N2dTPTraits, TraitsDefaults::zeroVec<N2d>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(N3f, kFloat32POD, 3, "normal", N3fTPTraits, TraitsDefaults::zeroVec3<N3f>())
ALEMBIC_ABC_DECLARE_TYPE_TRAITS(N3d, kFloat64POD, 3, "normal", N3dTPTraits, TraitsDefaults::zeroVec3<N3d>())

#undef ALEMBIC_ABC_DECLARE_TYPE_TRAITS

// The usual short names.
typedef BooleanTPTraits BoolTPTraits;
// An alias names the same struct, so a template over either name is one and the same class;
// overloading on both would clash.
typedef Uint8TPTraits UcharTPTraits;
// Signed 8-bit values held as int8_t, whereas the signedness of plain char depends on the
// platform.
typedef Int8TPTraits CharTPTraits;
// Differs from the original only in the capital I.
typedef Uint16TPTraits UInt16TPTraits;
// Signed 16-bit; its unsigned counterpart is UInt16TPTraits.
typedef Int16TPTraits ShortTPTraits;
typedef Uint32TPTraits UInt32TPTraits;
typedef Uint64TPTraits UInt64TPTraits;
// A 16-bit float; C3hTPTraits and C4hTPTraits build on the same POD.
typedef Float16TPTraits HalfTPTraits;
// With this alias, OTypedScalarProperty<FloatTPTraits> is OFloatProperty itself.
typedef Float32TPTraits FloatTPTraits;
// Its 64-bit POD is the one behind V3dTPTraits, M44dTPTraits and the other double-based structs.
typedef Float64TPTraits DoubleTPTraits;

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
