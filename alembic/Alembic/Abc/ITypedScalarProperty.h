#ifndef ALEMBIC_ABC_ITYPEDSCALARPROPERTY_H
#define ALEMBIC_ABC_ITYPEDSCALARPROPERTY_H

#include <Alembic/Abc/IScalarProperty.h>
#include <Alembic/Abc/TypedMatching.h>
#include <Alembic/Abc/TypedPropertyTraits.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// A scalar property of a known value type, being read.
template <class TRAITS>
class ITypedScalarProperty : public IScalarProperty
{
public:
    typedef TRAITS traits_type;
    typedef ITypedScalarProperty<TRAITS> this_type;
    typedef typename TRAITS::value_type value_type;

    // Comes from the traits, so it can be asked without an instance and says what is expected, not
    // what a particular file stores.
    static const char *getInterpretation() { return TRAITS::interpretation(); }

    // Looks at metadata alone, so it says nothing about whether the property is scalar or what
    // data type it stores. The header overload is the one to use before opening a property.
    static bool matches(const AbcA::MetaData &md, SchemaInterpMatching matching = kStrictMatching)
    {
        return TypedMetaDataMatches<TRAITS>(md, matching);
    }
    static bool matches(const AbcA::PropertyHeader &h, SchemaInterpMatching matching = kStrictMatching)
    {
        // Passing kScalarProperty makes the kind of property part of the test, in addition to its
        // data type and metadata.
        return TypedHeaderMatches<TRAITS>(h, AbcA::kScalarProperty, matching);
    }

    ITypedScalarProperty() {}

    // Opens the named child of a compound. The two optional arguments may come in either order,
    // since each one writes its own setting into the same Arguments object.
    ITypedScalarProperty(const ICompoundProperty &parent, const std::string &name,
                         const Argument &arg0 = Argument(), const Argument &arg1 = Argument())
    {
        // Seeded with the parent's policy, so the property inherits it unless an argument replaces
        // it.
        Arguments args(GetErrorHandlerPolicy(parent));
        arg0.setInto(args);
        arg1.setInto(args);
        // Must come before the guarded block, as the assertions below are reported according to
        // this policy.
        getErrorHandler().setPolicy(args.getErrorHandlerPolicy());

        ALEMBIC_ABC_SAFE_CALL_BEGIN("ITypedScalarProperty::ITypedScalarProperty()");
        AbcA::CompoundPropertyReaderPtr parentPtr = parent.getPtr();
        // Checked before the lookup because the next statement dereferences the pointer.
        ABCA_ASSERT(parentPtr, "Invalid parent compound for scalar property \"" << name << "\"");
        const AbcA::PropertyHeader *h = parentPtr->getPropertyHeader(name);
        // A null header means the name was not found. Testing it here gives that case its own
        // message and protects the dereference in the match below.
        ABCA_ASSERT(h, "Nonexistent scalar property: " << name);
        ABCA_ASSERT(matches(*h, args.getSchemaInterpMatching()),
                    "Property \"" << name << "\" does not match the expected type "
                    << TRAITS::dataType() << " (" << TRAITS::interpretation() << ")");
        // Reached only after the match succeeded, so a mismatched property never gets its reader
        // stored in this handle.
        m_property = parentPtr->getScalarProperty(name);
        ALEMBIC_ABC_SAFE_CALL_END_RESET();
    }

    // Wraps an existing reader. The base is initialised first with the reader and policy, so the
    // check in the body runs with both already set.
    ITypedScalarProperty(AbcA::ScalarPropertyReaderPtr ptr, WrapExistingFlag flag = kWrapExisting,
                         const Argument &arg0 = Argument(), const Argument &arg1 = Argument())
        : IScalarProperty(ptr, flag, GetErrorHandlerPolicyFromArgs(arg0, arg1))
    {
        ALEMBIC_ABC_SAFE_CALL_BEGIN("ITypedScalarProperty::ITypedScalarProperty(wrap)");
        // A null reader skips the check and gives an empty handle instead of an error.
        if (ptr)
        {
            ABCA_ASSERT(matches(ptr->getHeader(), GetSchemaInterpMatching(arg0, arg1)),
                        "Property \"" << ptr->getName() << "\" does not match the expected type "
                        << TRAITS::dataType());
        }
        ALEMBIC_ABC_SAFE_CALL_END_RESET();
    }

    // Reads the sample picked by the selector into value. An empty handle skips the type check,
    // because it has no stored type to compare, and goes straight to the base call.
    void get(value_type &value, const ISampleSelector &iss = ISampleSelector()) const
    {
        // Loose matching lets a property of another extent through (types
        // without an interpretation are not checked for it), and a sample is
        // copied whole: a stored value wider than value_type would be written
        // past it. Such a property is refused instead.
        if (valid() && !StoredValueFits())
        {
            ALEMBIC_ABC_SAFE_CALL_BEGIN("ITypedScalarProperty::get()");
            ABCA_THROW("Property \"" << getName() << "\" stores " << getDataType()
                       << ", which does not fit " << TRAITS::dataType());
            ALEMBIC_ABC_SAFE_CALL_END();
            // Needed for policies that do not throw: without it, control would fall through to the
            // copy that was just refused. The caller's value is left untouched.
            return;
        }
        // The base call is untyped and sees only an address, so the preceding check is what ties
        // the stored size to value_type.
        IScalarProperty::get(reinterpret_cast<void *>(&value), iss);
    }

    value_type getValue(const ISampleSelector &iss = ISampleSelector()) const
    {
        // Starts from the traits' default so that a refused read returns a defined value. If an
        // IV3fProperty wraps data with four floats, get() leaves v alone and this default is what
        // comes back under a non-throwing policy.
        value_type v = TRAITS::defaultValue();
        get(v, iss);
        return v;
    }

private:
    // Requires equality, not just enough room: for three floats, a stored extent of 4 would
    // overrun the value and an extent of 2 would fill it only in part, so both are refused. The
    // element type must agree as well.
    bool StoredValueFits() const
    {
        const AbcA::DataType &dt = getDataType();
        return dt.getPod() == TRAITS::pod_enum && int(dt.getExtent()) == TRAITS::extent;
    }
};

typedef ITypedScalarProperty<BooleanTPTraits> IBoolProperty;
typedef ITypedScalarProperty<Uint8TPTraits> IUcharProperty;
typedef ITypedScalarProperty<Int8TPTraits> ICharProperty;
typedef ITypedScalarProperty<Uint16TPTraits> IUInt16Property;
typedef ITypedScalarProperty<Int16TPTraits> IInt16Property;
typedef ITypedScalarProperty<Uint32TPTraits> IUInt32Property;
typedef ITypedScalarProperty<Int32TPTraits> IInt32Property;
typedef ITypedScalarProperty<Uint64TPTraits> IUInt64Property;
typedef ITypedScalarProperty<Int64TPTraits> IInt64Property;
typedef ITypedScalarProperty<Float16TPTraits> IHalfProperty;
typedef ITypedScalarProperty<Float32TPTraits> IFloatProperty;
typedef ITypedScalarProperty<Float64TPTraits> IDoubleProperty;
typedef ITypedScalarProperty<StringTPTraits> IStringProperty;
typedef ITypedScalarProperty<WstringTPTraits> IWstringProperty;

typedef ITypedScalarProperty<V2sTPTraits> IV2sProperty;
typedef ITypedScalarProperty<V2iTPTraits> IV2iProperty;
typedef ITypedScalarProperty<V2fTPTraits> IV2fProperty;
typedef ITypedScalarProperty<V2dTPTraits> IV2dProperty;
typedef ITypedScalarProperty<V3sTPTraits> IV3sProperty;
typedef ITypedScalarProperty<V3iTPTraits> IV3iProperty;
typedef ITypedScalarProperty<V3fTPTraits> IV3fProperty;
typedef ITypedScalarProperty<V3dTPTraits> IV3dProperty;

// Each alias is keyed by its own traits class, so IP3fProperty and IV3fProperty are different C++
// types and one cannot stand in for the other, although both hold three floats.
typedef ITypedScalarProperty<P2sTPTraits> IP2sProperty;
typedef ITypedScalarProperty<P2iTPTraits> IP2iProperty;
typedef ITypedScalarProperty<P2fTPTraits> IP2fProperty;
typedef ITypedScalarProperty<P2dTPTraits> IP2dProperty;
typedef ITypedScalarProperty<P3sTPTraits> IP3sProperty;
typedef ITypedScalarProperty<P3iTPTraits> IP3iProperty;
typedef ITypedScalarProperty<P3fTPTraits> IP3fProperty;
typedef ITypedScalarProperty<P3dTPTraits> IP3dProperty;

typedef ITypedScalarProperty<Box2sTPTraits> IBox2sProperty;
typedef ITypedScalarProperty<Box2iTPTraits> IBox2iProperty;
typedef ITypedScalarProperty<Box2fTPTraits> IBox2fProperty;
typedef ITypedScalarProperty<Box2dTPTraits> IBox2dProperty;
typedef ITypedScalarProperty<Box3sTPTraits> IBox3sProperty;
typedef ITypedScalarProperty<Box3iTPTraits> IBox3iProperty;
typedef ITypedScalarProperty<Box3fTPTraits> IBox3fProperty;
typedef ITypedScalarProperty<Box3dTPTraits> IBox3dProperty;

typedef ITypedScalarProperty<M33fTPTraits> IM33fProperty;
typedef ITypedScalarProperty<M33dTPTraits> IM33dProperty;
typedef ITypedScalarProperty<M44fTPTraits> IM44fProperty;
typedef ITypedScalarProperty<M44dTPTraits> IM44dProperty;

typedef ITypedScalarProperty<QuatfTPTraits> IQuatfProperty;
typedef ITypedScalarProperty<QuatdTPTraits> IQuatdProperty;

typedef ITypedScalarProperty<C3hTPTraits> IC3hProperty;
typedef ITypedScalarProperty<C3fTPTraits> IC3fProperty;
typedef ITypedScalarProperty<C3cTPTraits> IC3cProperty;
typedef ITypedScalarProperty<C4hTPTraits> IC4hProperty;
typedef ITypedScalarProperty<C4fTPTraits> IC4fProperty;
typedef ITypedScalarProperty<C4cTPTraits> IC4cProperty;

typedef ITypedScalarProperty<N2fTPTraits> IN2fProperty;
typedef ITypedScalarProperty<N2dTPTraits> IN2dProperty;
typedef ITypedScalarProperty<N3fTPTraits> IN3fProperty;
typedef ITypedScalarProperty<N3dTPTraits> IN3dProperty;

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
