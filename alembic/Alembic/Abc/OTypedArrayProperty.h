#ifndef ALEMBIC_ABC_OTYPEDARRAYPROPERTY_H
#define ALEMBIC_ABC_OTYPEDARRAYPROPERTY_H

#include <Alembic/Abc/OArrayProperty.h>
#include <Alembic/Abc/TypedMatching.h>
#include <Alembic/Abc/TypedArraySample.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// An array property of a known value type, being written. Its metadata gets
// the traits' interpretation.
template <class TRAITS>
class OTypedArrayProperty : public OArrayProperty
{
public:
    typedef TRAITS traits_type;
    typedef OTypedArrayProperty<TRAITS> this_type;
    typedef typename TRAITS::value_type value_type;

    static const char *getInterpretation() { return TRAITS::interpretation(); }
    static bool matches(const AbcA::MetaData &md, SchemaInterpMatching matching = kStrictMatching)
    {
        // Metadata alone holds no kind or data type, so the interpretation is the one thing
        // tested, and only under strict matching; other modes return true.
        return TypedMetaDataMatches<TRAITS>(md, matching);
    }
    static bool matches(const AbcA::PropertyHeader &h, SchemaInterpMatching matching = kStrictMatching)
    {
        // Kind and POD are compared in every matching mode, even kNoMatching, so a scalar property
        // of the same POD is refused.
        return TypedHeaderMatches<TRAITS>(h, AbcA::kArrayProperty, matching);
    }

    OTypedArrayProperty() {}

    OTypedArrayProperty(AbcA::CompoundPropertyWriterPtr parent, const std::string &name,
                         const Argument &arg0 = Argument(), const Argument &arg1 = Argument(),
                         const Argument &arg2 = Argument())
    {
        // Nothing can be inherited from a raw writer pointer, so the arguments start from their
        // defaults.
        Arguments args;
        arg0.setInto(args); arg1.setInto(args); arg2.setInto(args);
        init(parent, name, TRAITS::dataType(), args, TRAITS::interpretation());
    }

    OTypedArrayProperty(const OCompoundProperty &parent, const std::string &name,
                         const Argument &arg0 = Argument(), const Argument &arg1 = Argument(),
                         const Argument &arg2 = Argument())
    {
        // The parent's error policy has to be in place before the setInto() calls, so that a
        // policy argument can replace it.
        Arguments args(parent.getErrorHandlerPolicy());
        arg0.setInto(args); arg1.setInto(args); arg2.setInto(args);
        init(parent.getPtr(), name, TRAITS::dataType(), args, TRAITS::interpretation());
    }

    // The writer already has its data type and metadata, so the caller must pick TRAITS to agree
    // with them.
    OTypedArrayProperty(AbcA::ArrayPropertyWriterPtr ptr, WrapExistingFlag flag,
                         const Argument &arg0 = Argument())
        : OArrayProperty(ptr, flag, arg0) {}

    typedef TypedArraySample<TRAITS> sample_type;
    typedef Util::shared_ptr<sample_type> sample_ptr_type;

    // Hides the base set() to demand the right value type at compile time. The qualified call is
    // needed because a plain set(sample) would call itself. A std::vector of value_type converts
    // implicitly, so set(vec) works and the temporary sample lasts for the call.
    void set(const sample_type &sample) { OArrayProperty::set(sample); }
};

typedef OTypedArrayProperty<BooleanTPTraits> OBoolArrayProperty;
typedef OTypedArrayProperty<Uint8TPTraits> OUcharArrayProperty;
typedef OTypedArrayProperty<Int8TPTraits> OCharArrayProperty;
typedef OTypedArrayProperty<Uint16TPTraits> OUInt16ArrayProperty;
typedef OTypedArrayProperty<Int16TPTraits> OInt16ArrayProperty;
typedef OTypedArrayProperty<Uint32TPTraits> OUInt32ArrayProperty;
typedef OTypedArrayProperty<Int32TPTraits> OInt32ArrayProperty;
typedef OTypedArrayProperty<Uint64TPTraits> OUInt64ArrayProperty;
typedef OTypedArrayProperty<Int64TPTraits> OInt64ArrayProperty;
typedef OTypedArrayProperty<Float16TPTraits> OHalfArrayProperty;
typedef OTypedArrayProperty<Float32TPTraits> OFloatArrayProperty;
typedef OTypedArrayProperty<Float64TPTraits> ODoubleArrayProperty;
typedef OTypedArrayProperty<StringTPTraits> OStringArrayProperty;
typedef OTypedArrayProperty<WstringTPTraits> OWstringArrayProperty;

typedef OTypedArrayProperty<V2sTPTraits> OV2sArrayProperty;
typedef OTypedArrayProperty<V2iTPTraits> OV2iArrayProperty;
typedef OTypedArrayProperty<V2fTPTraits> OV2fArrayProperty;
typedef OTypedArrayProperty<V2dTPTraits> OV2dArrayProperty;
typedef OTypedArrayProperty<V3sTPTraits> OV3sArrayProperty;
typedef OTypedArrayProperty<V3iTPTraits> OV3iArrayProperty;
typedef OTypedArrayProperty<V3fTPTraits> OV3fArrayProperty;
typedef OTypedArrayProperty<V3dTPTraits> OV3dArrayProperty;

// These share their value types with the V group (P3f also stores V3f, three 32-bit floats) and
// differ in the interpretation, "point" against "vector", so strict matching tells them apart and
// looser matching does not. Their sample classes are distinct too: a V3fArraySample cannot be
// passed to OP3fArrayProperty::set().
typedef OTypedArrayProperty<P2sTPTraits> OP2sArrayProperty;
typedef OTypedArrayProperty<P2iTPTraits> OP2iArrayProperty;
typedef OTypedArrayProperty<P2fTPTraits> OP2fArrayProperty;
typedef OTypedArrayProperty<P2dTPTraits> OP2dArrayProperty;
typedef OTypedArrayProperty<P3sTPTraits> OP3sArrayProperty;
typedef OTypedArrayProperty<P3iTPTraits> OP3iArrayProperty;
typedef OTypedArrayProperty<P3fTPTraits> OP3fArrayProperty;
typedef OTypedArrayProperty<P3dTPTraits> OP3dArrayProperty;

// A box is two corners, which gives extent 4 in 2D and 6 in 3D.
typedef OTypedArrayProperty<Box2sTPTraits> OBox2sArrayProperty;
typedef OTypedArrayProperty<Box2iTPTraits> OBox2iArrayProperty;
typedef OTypedArrayProperty<Box2fTPTraits> OBox2fArrayProperty;
typedef OTypedArrayProperty<Box2dTPTraits> OBox2dArrayProperty;
typedef OTypedArrayProperty<Box3sTPTraits> OBox3sArrayProperty;
typedef OTypedArrayProperty<Box3iTPTraits> OBox3iArrayProperty;
typedef OTypedArrayProperty<Box3fTPTraits> OBox3fArrayProperty;
typedef OTypedArrayProperty<Box3dTPTraits> OBox3dArrayProperty;

typedef OTypedArrayProperty<M33fTPTraits> OM33fArrayProperty;
typedef OTypedArrayProperty<M33dTPTraits> OM33dArrayProperty;
typedef OTypedArrayProperty<M44fTPTraits> OM44fArrayProperty;
typedef OTypedArrayProperty<M44dTPTraits> OM44dArrayProperty;

// Four 32-bit floats also make up the elements of OBox2fArrayProperty and OC4fArrayProperty, so
// only the interpretation separates those from OQuatfArrayProperty.
typedef OTypedArrayProperty<QuatfTPTraits> OQuatfArrayProperty;
typedef OTypedArrayProperty<QuatdTPTraits> OQuatdArrayProperty;

typedef OTypedArrayProperty<C3hTPTraits> OC3hArrayProperty;
typedef OTypedArrayProperty<C3fTPTraits> OC3fArrayProperty;
typedef OTypedArrayProperty<C3cTPTraits> OC3cArrayProperty;
typedef OTypedArrayProperty<C4hTPTraits> OC4hArrayProperty;
typedef OTypedArrayProperty<C4fTPTraits> OC4fArrayProperty;
typedef OTypedArrayProperty<C4cTPTraits> OC4cArrayProperty;

typedef OTypedArrayProperty<N2fTPTraits> ON2fArrayProperty;
typedef OTypedArrayProperty<N2dTPTraits> ON2dArrayProperty;
typedef OTypedArrayProperty<N3fTPTraits> ON3fArrayProperty;
typedef OTypedArrayProperty<N3dTPTraits> ON3dArrayProperty;

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
