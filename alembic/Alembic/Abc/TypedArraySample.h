#ifndef ALEMBIC_ABC_TYPEDARRAYSAMPLE_H
#define ALEMBIC_ABC_TYPEDARRAYSAMPLE_H

#include <Alembic/Abc/TypedPropertyTraits.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// An array sample of a known value type: a view of values it does not own
// (samples handed out by readers keep their storage alive themselves).
template <class TRAITS>
class TypedArraySample : public AbcA::ArraySample
{
public:
    typedef TRAITS traits_type;
    typedef TypedArraySample<TRAITS> this_type;
    typedef typename TRAITS::value_type value_type;
    typedef value_type value_vector_type;

    // Holds a null pointer and zero values, so get() returns null and no index is valid.
    TypedArraySample() : AbcA::ArraySample(nullptr, TRAITS::dataType(), Dimensions(0)) {}
    // The count is in whole values, not POD elements: 10 V3f values are passed as 10, with the 3
    // floats of each covered by the data type's extent.
    TypedArraySample(const value_type *values, size_t numValues)
        : AbcA::ArraySample(values, TRAITS::dataType(), Dimensions(numValues)) {}
    // For samples of more than one dimension; the product of the dimensions must be the number of
    // values behind the pointer, so 2 by 3 needs 6.
    TypedArraySample(const value_type *values, const Dimensions &dims)
        : AbcA::ArraySample(values, TRAITS::dataType(), dims) {}
    // Calling front() on an empty vector is undefined, hence the null pointer in that case.
    // Resizing the vector afterwards can move its storage and leave the sample pointing at freed
    // memory. The conversion is implicit, so a vector can be passed where a sample is expected.
    TypedArraySample(const std::vector<value_type> &vec)
        : AbcA::ArraySample(vec.empty() ? nullptr : &vec.front(), TRAITS::dataType(), Dimensions(vec.size())) {}
    // Here the shape comes from dims alone and vec.size() is not consulted, so the caller must
    // make the two agree: a vector of 6 values fits 2 by 3.
    TypedArraySample(const std::vector<value_type> &vec, const Dimensions &dims)
        : AbcA::ArraySample(vec.empty() ? nullptr : &vec.front(), TRAITS::dataType(), dims) {}

    static TypedArraySample emptySample() { return TypedArraySample(); }

    // The cast is valid because the constructors take their pointer as value_type in the first
    // place.
    const value_type *get() const { return static_cast<const value_type *>(getData()); }
    // Reaches the first value only, and needs a sample that is not empty.
    const value_type *operator->() const { return get(); }
    // The index runs flat over the values whatever the number of dimensions, and is not range
    // checked: a 2 by 3 sample takes 0 to 5.
    const value_type &operator[](size_t i) const { return get()[i]; }
};

// Token pasting derives the pointer name, so NAME V3fArraySample also declares V3fArraySamplePtr.
#define ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(TRAITS, NAME) \
    typedef TypedArraySample<TRAITS> NAME;                    \
    typedef Util::shared_ptr<NAME> NAME##Ptr;

// Traits with the same value type still give separate classes: V3fArraySample and P3fArraySample
// both view V3f values, yet neither converts to the other. A new traits struct needs a line here
// to get its short names.
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(BooleanTPTraits, BoolArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Uint8TPTraits, UcharArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Int8TPTraits, CharArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Uint16TPTraits, UInt16ArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Int16TPTraits, Int16ArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Uint32TPTraits, UInt32ArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Int32TPTraits, Int32ArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Uint64TPTraits, UInt64ArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Int64TPTraits, Int64ArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Float16TPTraits, HalfArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Float32TPTraits, FloatArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Float64TPTraits, DoubleArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(StringTPTraits, StringArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(WstringTPTraits, WstringArraySample)

ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(V2sTPTraits, V2sArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(V2iTPTraits, V2iArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(V2fTPTraits, V2fArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(V2dTPTraits, V2dArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(V3sTPTraits, V3sArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(V3iTPTraits, V3iArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(V3fTPTraits, V3fArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(V3dTPTraits, V3dArraySample)

ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(P2sTPTraits, P2sArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(P2iTPTraits, P2iArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(P2fTPTraits, P2fArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(P2dTPTraits, P2dArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(P3sTPTraits, P3sArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(P3iTPTraits, P3iArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(P3fTPTraits, P3fArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(P3dTPTraits, P3dArraySample)

ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Box2sTPTraits, Box2sArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Box2iTPTraits, Box2iArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Box2fTPTraits, Box2fArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Box2dTPTraits, Box2dArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Box3sTPTraits, Box3sArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Box3iTPTraits, Box3iArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Box3fTPTraits, Box3fArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(Box3dTPTraits, Box3dArraySample)

ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(M33fTPTraits, M33fArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(M33dTPTraits, M33dArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(M44fTPTraits, M44fArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(M44dTPTraits, M44dArraySample)

ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(QuatfTPTraits, QuatfArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(QuatdTPTraits, QuatdArraySample)

ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(C3hTPTraits, C3hArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(C3fTPTraits, C3fArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(C3cTPTraits, C3cArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(C4hTPTraits, C4hArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(C4fTPTraits, C4fArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(C4cTPTraits, C4cArraySample)

ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(N2fTPTraits, N2fArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(N2dTPTraits, N2dArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(N3fTPTraits, N3fArraySample)
ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE(N3dTPTraits, N3dArraySample)

#undef ALEMBIC_ABC_DECLARE_TYPED_ARRAY_SAMPLE

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
