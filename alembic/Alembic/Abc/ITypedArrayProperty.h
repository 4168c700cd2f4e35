#ifndef ALEMBIC_ABC_ITYPEDARRAYPROPERTY_H
#define ALEMBIC_ABC_ITYPEDARRAYPROPERTY_H

#include <Alembic/Abc/IArrayProperty.h>
#include <Alembic/Abc/TypedArraySample.h>
#include <Alembic/Abc/TypedMatching.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// An array property of a known value type, being read.
template <class TRAITS>
class ITypedArrayProperty : public IArrayProperty
{
public:
    typedef TRAITS traits_type;
    typedef ITypedArrayProperty<TRAITS> this_type;
    typedef typename TRAITS::value_type value_type;
    typedef TypedArraySample<TRAITS> sample_type;
    typedef Util::shared_ptr<sample_type> sample_ptr_type;

    static const char *getInterpretation() { return TRAITS::interpretation(); }

    static bool matches(const AbcA::MetaData &md, SchemaInterpMatching matching = kStrictMatching)
    {
        return TypedMetaDataMatches<TRAITS>(md, matching);
    }
    // Besides the type, the header must describe an array property; a scalar of the same value
    // type does not match.
    static bool matches(const AbcA::PropertyHeader &h, SchemaInterpMatching matching = kStrictMatching)
    {
        return TypedHeaderMatches<TRAITS>(h, AbcA::kArrayProperty, matching);
    }

    ITypedArrayProperty() {}

    ITypedArrayProperty(const ICompoundProperty &parent, const std::string &name,
                        const Argument &arg0 = Argument(), const Argument &arg1 = Argument())
    {
        // Options build up in order: the parent's policy, then arg0, then arg1, so a later one
        // replaces an earlier one of the same kind.
        Arguments args(GetErrorHandlerPolicy(parent));
        arg0.setInto(args);
        arg1.setInto(args);
        getErrorHandler().setPolicy(args.getErrorHandlerPolicy());

        ALEMBIC_ABC_SAFE_CALL_BEGIN("ITypedArrayProperty::ITypedArrayProperty()");
        AbcA::CompoundPropertyReaderPtr parentPtr = parent.getPtr();
        ABCA_ASSERT(parentPtr, "Invalid parent compound for array property \"" << name << "\"");
        // The header is looked up before the reader is opened, so a missing name and a wrong type
        // get separate messages.
        const AbcA::PropertyHeader *h = parentPtr->getPropertyHeader(name);
        ABCA_ASSERT(h, "Nonexistent array property: " << name);
        ABCA_ASSERT(matches(*h, args.getSchemaInterpMatching()),
                    "Property \"" << name << "\" does not match the expected type "
                    << TRAITS::dataType() << " (" << TRAITS::interpretation() << ")");
        m_property = parentPtr->getArrayProperty(name);
        ALEMBIC_ABC_SAFE_CALL_END_RESET();
    }

    ITypedArrayProperty(AbcA::ArrayPropertyReaderPtr ptr, WrapExistingFlag flag = kWrapExisting,
                        const Argument &arg0 = Argument(), const Argument &arg1 = Argument())
        : IArrayProperty(ptr, flag, GetErrorHandlerPolicyFromArgs(arg0, arg1))
    {
        ALEMBIC_ABC_SAFE_CALL_BEGIN("ITypedArrayProperty::ITypedArrayProperty(wrap)");
        // A null reader is not an error here and simply gives an invalid property; get will then
        // fail its assertion. For a non-null one, the base class already holds it, so a mismatch
        // has to reset this object.
        if (ptr)
        {
            ABCA_ASSERT(matches(ptr->getHeader(), GetSchemaInterpMatching(arg0, arg1)),
                        "Property \"" << ptr->getName() << "\" does not match the expected type "
                        << TRAITS::dataType());
        }
        ALEMBIC_ABC_SAFE_CALL_END_RESET();
    }

    // The selected sample as typed values. Another numeric POD of the same
    // extent is converted while reading.
    void get(sample_ptr_type &out, const ISampleSelector &iss = ISampleSelector()) const
    {
        // Cleared before anything can fail, so under a policy that does not throw the caller sees
        // null and not the sample of an earlier call.
        out.reset();
        ALEMBIC_ABC_SAFE_CALL_BEGIN("ITypedArrayProperty::get()");
        ABCA_ASSERT(m_property, "Reading an invalid array property");
        AbcA::ArraySamplePtr raw;
        // The index is clamped to the available samples. For a property with none it is 0, and the
        // outcome is left to the reader.
        const index_t idx = iss.getIndex(m_property->getTimeSampling(), index_t(m_property->getNumSamples()));
        const AbcA::DataType &stored = m_property->getDataType();
        // When the stored POD is already the wanted one, the reader supplies the array itself and
        // no conversion is needed.
        if (stored.getPod() == TRAITS::pod_enum)
        {
            m_property->getSample(idx, raw);
        }
        else
        {
            // The dimensions are needed first, because getAs writes into a buffer that must
            // already have its full size.
            Util::Dimensions dims;
            m_property->getDimensions(idx, dims);
            // The buffer takes the wanted POD but keeps the stored extent, so the element count is
            // unchanged. Ten elements stored as 3 doubles each, read through V3f traits, get room
            // for 10 times 3 floats, 120 bytes in place of 240.
            raw = AbcA::AllocateArraySample(AbcA::DataType(TRAITS::pod_enum, stored.getExtent()), dims);
            // Casting away const is allowed because the buffer was allocated just above and
            // nothing else refers to it yet.
            m_property->getAs(idx, const_cast<void *>(raw->getData()), TRAITS::pod_enum);
        }
        // The typed view shares ownership of the storage.
        auto holder = std::make_shared<std::pair<AbcA::ArraySamplePtr, sample_type>>(
            raw, sample_type(static_cast<const value_type *>(raw->getData()), raw->getDimensions()));
        // This aliasing constructor makes out point at the typed sample while counting references
        // on the whole pair. The sample holds only a pointer into raw's storage, so raw must live
        // as long as it does; releasing the last copy of out frees both. A pointer to the sample
        // alone would dangle once raw went out of scope.
        out = sample_ptr_type(holder, &holder->second);
        ALEMBIC_ABC_SAFE_CALL_END();
    }

    // Gives a null pointer when reading fails under a policy that does not throw, so check the
    // result in that case.
    sample_ptr_type getValue(const ISampleSelector &iss = ISampleSelector()) const
    {
        sample_ptr_type out;
        get(out, iss);
        return out;
    }
};

// Single-value types, with one POD per element.
typedef ITypedArrayProperty<BooleanTPTraits> IBoolArrayProperty;
typedef ITypedArrayProperty<Uint8TPTraits> IUcharArrayProperty;
typedef ITypedArrayProperty<Int8TPTraits> ICharArrayProperty;
typedef ITypedArrayProperty<Uint16TPTraits> IUInt16ArrayProperty;
typedef ITypedArrayProperty<Int16TPTraits> IInt16ArrayProperty;
typedef ITypedArrayProperty<Uint32TPTraits> IUInt32ArrayProperty;
typedef ITypedArrayProperty<Int32TPTraits> IInt32ArrayProperty;
typedef ITypedArrayProperty<Uint64TPTraits> IUInt64ArrayProperty;
typedef ITypedArrayProperty<Int64TPTraits> IInt64ArrayProperty;
typedef ITypedArrayProperty<Float16TPTraits> IHalfArrayProperty;
typedef ITypedArrayProperty<Float32TPTraits> IFloatArrayProperty;
typedef ITypedArrayProperty<Float64TPTraits> IDoubleArrayProperty;
// String elements are std::string and std::wstring objects, not characters, so the sample's size
// counts strings.
typedef ITypedArrayProperty<StringTPTraits> IStringArrayProperty;
typedef ITypedArrayProperty<WstringTPTraits> IWstringArrayProperty;

// Vectors of two or three components; the final letter gives the component type: s for short, i
// for int, f for float and d for double.
typedef ITypedArrayProperty<V2sTPTraits> IV2sArrayProperty;
typedef ITypedArrayProperty<V2iTPTraits> IV2iArrayProperty;
typedef ITypedArrayProperty<V2fTPTraits> IV2fArrayProperty;
typedef ITypedArrayProperty<V2dTPTraits> IV2dArrayProperty;
typedef ITypedArrayProperty<V3sTPTraits> IV3sArrayProperty;
typedef ITypedArrayProperty<V3iTPTraits> IV3iArrayProperty;
typedef ITypedArrayProperty<V3fTPTraits> IV3fArrayProperty;
typedef ITypedArrayProperty<V3dTPTraits> IV3dArrayProperty;

// Points use the same C++ vector types as the V group; the interpretation in the traits is what
// tells them apart.
typedef ITypedArrayProperty<P2sTPTraits> IP2sArrayProperty;
typedef ITypedArrayProperty<P2iTPTraits> IP2iArrayProperty;
typedef ITypedArrayProperty<P2fTPTraits> IP2fArrayProperty;
typedef ITypedArrayProperty<P2dTPTraits> IP2dArrayProperty;
typedef ITypedArrayProperty<P3sTPTraits> IP3sArrayProperty;
typedef ITypedArrayProperty<P3iTPTraits> IP3iArrayProperty;
typedef ITypedArrayProperty<P3fTPTraits> IP3fArrayProperty;
typedef ITypedArrayProperty<P3dTPTraits> IP3dArrayProperty;

// A box element is its minimum corner followed by its maximum, so a 3D box has an extent of 6.
typedef ITypedArrayProperty<Box2sTPTraits> IBox2sArrayProperty;
typedef ITypedArrayProperty<Box2iTPTraits> IBox2iArrayProperty;
typedef ITypedArrayProperty<Box2fTPTraits> IBox2fArrayProperty;
typedef ITypedArrayProperty<Box2dTPTraits> IBox2dArrayProperty;
typedef ITypedArrayProperty<Box3sTPTraits> IBox3sArrayProperty;
typedef ITypedArrayProperty<Box3iTPTraits> IBox3iArrayProperty;
typedef ITypedArrayProperty<Box3fTPTraits> IBox3fArrayProperty;
typedef ITypedArrayProperty<Box3dTPTraits> IBox3dArrayProperty;

// Matrices are stored as one element each, with an extent of 9 for M33 and 16 for M44.
typedef ITypedArrayProperty<M33fTPTraits> IM33fArrayProperty;
typedef ITypedArrayProperty<M33dTPTraits> IM33dArrayProperty;
typedef ITypedArrayProperty<M44fTPTraits> IM44fArrayProperty;
typedef ITypedArrayProperty<M44dTPTraits> IM44dArrayProperty;

// A quaternion element has an extent of 4.
typedef ITypedArrayProperty<QuatfTPTraits> IQuatfArrayProperty;
typedef ITypedArrayProperty<QuatdTPTraits> IQuatdArrayProperty;

// Colors with three or four channels, where h is half, f is float and c is unsigned char.
typedef ITypedArrayProperty<C3hTPTraits> IC3hArrayProperty;
typedef ITypedArrayProperty<C3fTPTraits> IC3fArrayProperty;
typedef ITypedArrayProperty<C3cTPTraits> IC3cArrayProperty;
typedef ITypedArrayProperty<C4hTPTraits> IC4hArrayProperty;
typedef ITypedArrayProperty<C4fTPTraits> IC4fArrayProperty;
typedef ITypedArrayProperty<C4cTPTraits> IC4cArrayProperty;

// Normals also use the plain vector types and are distinguished by their interpretation.
typedef ITypedArrayProperty<N2fTPTraits> IN2fArrayProperty;
typedef ITypedArrayProperty<N2dTPTraits> IN2dArrayProperty;
typedef ITypedArrayProperty<N3fTPTraits> IN3fArrayProperty;
typedef ITypedArrayProperty<N3dTPTraits> IN3dArrayProperty;

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
