#ifndef ALEMBIC_ABC_OTYPEDSCALARPROPERTY_H
#define ALEMBIC_ABC_OTYPEDSCALARPROPERTY_H

#include <Alembic/Abc/OScalarProperty.h>
#include <Alembic/Abc/TypedMatching.h>
#include <Alembic/Abc/TypedPropertyTraits.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// A scalar property of a known value type, being written. Its metadata gets
// the traits' interpretation.
template <class TRAITS>
class OTypedScalarProperty : public OScalarProperty
{
public:
    typedef TRAITS traits_type;
    typedef OTypedScalarProperty<TRAITS> this_type;
    typedef typename TRAITS::value_type value_type;

    static const char *getInterpretation() { return TRAITS::interpretation(); }
    static bool matches(const AbcA::MetaData &md, SchemaInterpMatching matching = kStrictMatching)
    {
        return TypedMetaDataMatches<TRAITS>(md, matching);
    }
    static bool matches(const AbcA::PropertyHeader &h, SchemaInterpMatching matching = kStrictMatching)
    {
        // A header of array kind fails whatever the matching mode. For OV3fProperty, strict
        // matching then wants kFloat32POD, extent 3 and "vector"; looser matching drops the last
        // of these.
        return TypedHeaderMatches<TRAITS>(h, AbcA::kScalarProperty, matching);
    }

    OTypedScalarProperty() {}

    OTypedScalarProperty(AbcA::CompoundPropertyWriterPtr parent, const std::string &name,
                         const Argument &arg0 = Argument(), const Argument &arg1 = Argument(),
                         const Argument &arg2 = Argument())
    {
        // A bare writer pointer brings no error policy along, so only the arguments can change the
        // default one.
        Arguments args;
        arg0.setInto(args); arg1.setInto(args); arg2.setInto(args);
        init(parent, name, TRAITS::dataType(), args, TRAITS::interpretation());
    }

    OTypedScalarProperty(const OCompoundProperty &parent, const std::string &name,
                         const Argument &arg0 = Argument(), const Argument &arg1 = Argument(),
                         const Argument &arg2 = Argument())
    {
        // Seeding with the parent's policy comes first; a policy among the arguments then
        // overrides it for this property.
        Arguments args(parent.getErrorHandlerPolicy());
        arg0.setInto(args); arg1.setInto(args); arg2.setInto(args);
        // The data type is fixed here for the life of the property: for OM44dProperty it is
        // kFloat64POD with extent 16.
        init(parent.getPtr(), name, TRAITS::dataType(), args, TRAITS::interpretation());
    }

    // No init() call is made, as the writer was created elsewhere; its data type must fit
    // value_type, or set() would hand it memory of another layout.
    OTypedScalarProperty(AbcA::ScalarPropertyWriterPtr ptr, WrapExistingFlag flag,
                         const Argument &arg0 = Argument())
        : OScalarProperty(ptr, flag, arg0) {}

    // Taking a value_type reference makes the compiler convert before the address is taken: on an
    // ODoubleProperty, set(1) passes the address of a double holding 1.0, where the address of the
    // int itself would be read as the wrong type. The cast then drops the type, which leaves the
    // base to rely on its data type.
    void set(const value_type &value) { OScalarProperty::set(reinterpret_cast<const void *>(&value)); }
};

typedef OTypedScalarProperty<BooleanTPTraits> OBoolProperty;
typedef OTypedScalarProperty<Uint8TPTraits> OUcharProperty;
typedef OTypedScalarProperty<Int8TPTraits> OCharProperty;
typedef OTypedScalarProperty<Uint16TPTraits> OUInt16Property;
typedef OTypedScalarProperty<Int16TPTraits> OInt16Property;
typedef OTypedScalarProperty<Uint32TPTraits> OUInt32Property;
typedef OTypedScalarProperty<Int32TPTraits> OInt32Property;
typedef OTypedScalarProperty<Uint64TPTraits> OUInt64Property;
typedef OTypedScalarProperty<Int64TPTraits> OInt64Property;
typedef OTypedScalarProperty<Float16TPTraits> OHalfProperty;
typedef OTypedScalarProperty<Float32TPTraits> OFloatProperty;
typedef OTypedScalarProperty<Float64TPTraits> ODoubleProperty;
typedef OTypedScalarProperty<StringTPTraits> OStringProperty;
typedef OTypedScalarProperty<WstringTPTraits> OWstringProperty;

typedef OTypedScalarProperty<V2sTPTraits> OV2sProperty;
typedef OTypedScalarProperty<V2iTPTraits> OV2iProperty;
typedef OTypedScalarProperty<V2fTPTraits> OV2fProperty;
typedef OTypedScalarProperty<V2dTPTraits> OV2dProperty;
typedef OTypedScalarProperty<V3sTPTraits> OV3sProperty;
typedef OTypedScalarProperty<V3iTPTraits> OV3iProperty;
typedef OTypedScalarProperty<V3fTPTraits> OV3fProperty;
typedef OTypedScalarProperty<V3dTPTraits> OV3dProperty;

// The value types are those of the V group, so the compiler accepts a V3f for OP3fProperty and
// OV3fProperty alike; the choice of property decides whether it is recorded as "point" or
// "vector".
typedef OTypedScalarProperty<P2sTPTraits> OP2sProperty;
typedef OTypedScalarProperty<P2iTPTraits> OP2iProperty;
typedef OTypedScalarProperty<P2fTPTraits> OP2fProperty;
typedef OTypedScalarProperty<P2dTPTraits> OP2dProperty;
typedef OTypedScalarProperty<P3sTPTraits> OP3sProperty;
typedef OTypedScalarProperty<P3iTPTraits> OP3iProperty;
typedef OTypedScalarProperty<P3fTPTraits> OP3fProperty;
typedef OTypedScalarProperty<P3dTPTraits> OP3dProperty;

// One value is a whole box: two corners of three components fill the extent of 6 in
// OBox3fProperty.
typedef OTypedScalarProperty<Box2sTPTraits> OBox2sProperty;
typedef OTypedScalarProperty<Box2iTPTraits> OBox2iProperty;
typedef OTypedScalarProperty<Box2fTPTraits> OBox2fProperty;
typedef OTypedScalarProperty<Box2dTPTraits> OBox2dProperty;
typedef OTypedScalarProperty<Box3sTPTraits> OBox3sProperty;
typedef OTypedScalarProperty<Box3iTPTraits> OBox3iProperty;
typedef OTypedScalarProperty<Box3fTPTraits> OBox3fProperty;
typedef OTypedScalarProperty<Box3dTPTraits> OBox3dProperty;

typedef OTypedScalarProperty<M33fTPTraits> OM33fProperty;
typedef OTypedScalarProperty<M33dTPTraits> OM33dProperty;
typedef OTypedScalarProperty<M44fTPTraits> OM44fProperty;
typedef OTypedScalarProperty<M44dTPTraits> OM44dProperty;

typedef OTypedScalarProperty<QuatfTPTraits> OQuatfProperty;
typedef OTypedScalarProperty<QuatdTPTraits> OQuatdProperty;

// Channel count sets both extent and interpretation, 3 with "rgb" and 4 with "rgba". OC3cProperty
// stores kUint8POD, not the signed POD of OCharProperty.
typedef OTypedScalarProperty<C3hTPTraits> OC3hProperty;
typedef OTypedScalarProperty<C3fTPTraits> OC3fProperty;
typedef OTypedScalarProperty<C3cTPTraits> OC3cProperty;
typedef OTypedScalarProperty<C4hTPTraits> OC4hProperty;
typedef OTypedScalarProperty<C4fTPTraits> OC4fProperty;
typedef OTypedScalarProperty<C4cTPTraits> OC4cProperty;

// POD and extent equal those of the V and P properties of the same size, so "normal" is what sets
// these apart.
typedef OTypedScalarProperty<N2fTPTraits> ON2fProperty;
typedef OTypedScalarProperty<N2dTPTraits> ON2dProperty;
typedef OTypedScalarProperty<N3fTPTraits> ON3fProperty;
typedef OTypedScalarProperty<N3dTPTraits> ON3dProperty;

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
