#ifndef ALEMBIC_ABCGEOM_IGEOMPARAM_H
#define ALEMBIC_ABCGEOM_IGEOMPARAM_H

// Reader of a geometry parameter: either one array property holding a
// value per element of its scope, or a compound holding the unique values
// (".vals") and one index per element (".indices").

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/GeometryScope.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

// TRAITS supplies the element type, the stored data type, the interpretation string and the
// default value used for out-of-range indices.
template <class TRAITS>
class ITypedGeomParam
{
public:
    typedef typename TRAITS::value_type value_type;
    typedef Abc::ITypedArrayProperty<TRAITS> prop_type;
    typedef ITypedGeomParam<TRAITS> this_type;

    class Sample
    {
    public:
        typedef Sample this_type;
        // The value property fills this pointer directly, so the type has to agree with what
        // ITypedArrayProperty::get() accepts.
        typedef std::shared_ptr<Abc::TypedArraySample<TRAITS> > samp_ptr_type;

        Sample() : m_scope(kUnknownScope), m_isIndexed(false) {}

        // Filled by getIndexed(). It is null after getExpanded(), which clears the sample and sets
        // only the values and scope.
        Abc::UInt32ArraySamplePtr getIndices() const { return m_indices; }
        samp_ptr_type getVals() const { return m_vals; }
        GeometryScope getScope() const { return m_scope; }
        // After getIndexed() this repeats how the parameter is stored; after getExpanded() it is
        // false, because the values are already one per element.
        bool isIndexed() const { return m_isIndexed; }

        void reset()
        {
            m_vals.reset();
            m_indices.reset();
            m_scope = kUnknownScope;
            m_isIndexed = false;
        }

        // Judged by the values alone; indices may be null in a valid sample.
        bool valid() const { return m_vals.get() != nullptr; }
        explicit operator bool() const { return valid(); }

    protected:
        friend class ITypedGeomParam<TRAITS>;
        samp_ptr_type m_vals;
        Abc::UInt32ArraySamplePtr m_indices;
        GeometryScope m_scope;
        bool m_isIndexed;
    };

    typedef typename this_type::Sample sample_type;

    static const std::string &getInterpretation()
    {
        // A function-local static is built once, on first use, which makes it possible to return a
        // reference.
        static const std::string sInterpretation = TRAITS::interpretation();
        return sInterpretation;
    }

    // An array property of the traits' type, or a compound whose metadata
    // names the traits' POD (and extent, when the traits have an interpretation).
    static bool matches(const AbcA::PropertyHeader &iHeader,
                        SchemaInterpMatching iMatching = kStrictMatching)
    {
        if (iHeader.isCompound()) {
            const AbcA::MetaData &md = iHeader.getMetaData();
            const AbcA::DataType dt = TRAITS::dataType();
            // A compound has no data type of its own, so the element type has to be recognised
            // from metadata entries.
            if (md.get("podName") != Util::PODName(dt.getPod())) { return false; }
            // For V3f the extent is 3, so a "podExtent" of "3" passes and "2" is refused. A
            // missing entry converts to 0 and is refused as well.
            if (!getInterpretation().empty() &&
                std::atoi(md.get("podExtent").c_str()) != static_cast<int>(dt.getExtent())) {
                return false;
            }
            // POD and extent are settled by now; what remains is the interpretation, which the
            // array property type compares according to iMatching.
            return prop_type::matches(md, iMatching);
        }
        if (iHeader.isArray()) { return prop_type::matches(iHeader, iMatching); }
        // Scalar properties never match, in line with the constructor, which throws on them.
        return false;
    }

    ITypedGeomParam() : m_isIndexed(false) {}

    ITypedGeomParam(const ICompoundProperty &iParent, const std::string &iName,
                    const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument())
        : m_isIndexed(false)
    {
        // The parent's policy is the default, and the optional arguments may replace it or set the
        // schema matching mode.
        Arguments args(iParent.getErrorHandlerPolicy());
        iArg0.setInto(args);
        iArg1.setInto(args);
        // This class keeps no error handler, so the policy gathered above decides in the catch
        // block whether the caller sees the exception.
        try {
            ABCA_ASSERT(iParent.valid(), "Invalid parent passed to ITypedGeomParam: " << iName);
            const AbcA::PropertyHeader *header = iParent.getPropertyHeader(iName);
            ABCA_ASSERT(header != nullptr, "Nonexistent GeomParam: " << iName);
            if (header->isCompound()) {
                m_cprop = ICompoundProperty(iParent, iName, args.getErrorHandlerPolicy());
                m_valProp = prop_type(m_cprop, ".vals", args.getErrorHandlerPolicy(),
                                      args.getSchemaInterpMatching());
                // The indices are optional when opening; without them the read methods treat the
                // values as one per element.
                if (m_cprop.getPropertyHeader(".indices") != nullptr) {
                    m_indicesProperty = IUInt32ArrayProperty(m_cprop, ".indices",
                                                             args.getErrorHandlerPolicy());
                }
                // Records that the parameter is a compound, whether or not indices were found.
                // getName() and similar accessors rely on this to pick m_cprop.
                m_isIndexed = true;
            } else if (header->isArray()) {
                m_valProp = prop_type(iParent, iName, args.getErrorHandlerPolicy(),
                                      args.getSchemaInterpMatching());
            } else {
                ABCA_THROW("Invalid ITypedGeomParam: " << iName << " is a scalar property");
            }
        } catch (const std::exception &) {
            // Drops whatever was opened before the failure, so under a policy that does not throw
            // the object ends up empty instead of partly open.
            reset();
            if (args.getErrorHandlerPolicy() == ErrorHandler::kThrowPolicy) { throw; }
        }
    }

    // The values as stored, with their indices (0..n-1 for a non-indexed parameter).
    void getIndexed(sample_type &oSamp, const ISampleSelector &iSS = ISampleSelector()) const
    {
        oSamp.reset();
        // The sample has already been cleared, so an unopened parameter gives one whose valid() is
        // false.
        if (!m_valProp) { return; }
        m_valProp.get(oSamp.m_vals, iSS);
        oSamp.m_scope = getScope();
        oSamp.m_isIndexed = m_isIndexed;
        if (m_isIndexed && m_indicesProperty) {
            m_indicesProperty.get(oSamp.m_indices, iSS);
        } else {
            // Also reached by a compound without indices. With no values n is 0, and the caller
            // gets an empty index array, not a null pointer.
            const size_t n = oSamp.m_vals ? oSamp.m_vals->size() : 0;
            uint32_t *idx = new uint32_t[n];
            for (size_t i = 0; i < n; ++i) { idx[i] = static_cast<uint32_t>(i); }
            // The array sample only points at the buffer and does not own it, so the deleter has
            // to free both when the last reference goes.
            oSamp.m_indices.reset(new Abc::UInt32ArraySample(idx, n), OwnedArrayDeleter<uint32_t>());
        }
    }

    // One value per element of the scope: .vals[.indices[k]] for an indexed
    // parameter. An index past the values yields the traits' default value.
    void getExpanded(sample_type &oSamp, const ISampleSelector &iSS = ISampleSelector()) const
    {
        oSamp.reset();
        if (!m_valProp) { return; }
        oSamp.m_scope = getScope();
        // The result is flat whatever the storage, so the sample must not claim to be indexed.
        oSamp.m_isIndexed = false;
        typename Sample::samp_ptr_type vals;
        m_valProp.get(vals, iSS);
        // The stored array already has one value per element, so it is shared with the sample and
        // no copy is made.
        if (!m_isIndexed || !m_indicesProperty) {
            oSamp.m_vals = vals;
            return;
        }
        Abc::UInt32ArraySamplePtr indices;
        m_indicesProperty.get(indices, iSS);
        if (!indices || indices->size() == 0) {
            oSamp.m_vals = vals;
            return;
        }
        const size_t n = indices->size();
        // Without values this is 0, which sends each index below to the default value.
        const size_t numVals = vals ? vals->size() : 0;
        value_type *expanded = new value_type[n];
        for (size_t i = 0; i < n; ++i) {
            const uint32_t k = (*indices)[i];
            // With values {a, b} and indices {1, 0, 5}, numVals is 2 and the result is {b, a,
            // default}. The comparison keeps a bad index from reading beyond the array.
            expanded[i] = k < numVals ? (*vals)[k] : TRAITS::defaultValue();
        }
        // Hands the buffer to the sample; from here on the shared pointer's deleter is responsible
        // for it.
        oSamp.m_vals.reset(new Abc::TypedArraySample<TRAITS>(expanded, n),
                           OwnedArrayDeleter<value_type>());
    }

    sample_type getIndexedValue(const ISampleSelector &iSS = ISampleSelector()) const
    {
        sample_type s;
        getIndexed(s, iSS);
        return s;
    }

    sample_type getExpandedValue(const ISampleSelector &iSS = ISampleSelector()) const
    {
        sample_type s;
        getExpanded(s, iSS);
        return s;
    }

    size_t getNumSamples() const
    {
        if (!m_valProp) { return 0; }
        size_t n = m_valProp.getNumSamples();
        // Values and indices can be sampled separately: 1 sample of values with 10 of indices
        // counts as 10.
        if (m_isIndexed && m_indicesProperty) { n = std::max(n, m_indicesProperty.getNumSamples()); }
        return n;
    }

    AbcA::DataType getDataType() const { return TRAITS::dataType(); }

    // A missing entry means 1, and "4" gives 4. Text that does not start with a number converts to
    // 0.
    size_t getArrayExtent() const
    {
        const std::string e = getMetaData().get("arrayExtent");
        return e.empty() ? 1 : static_cast<size_t>(std::atoi(e.c_str()));
    }

    bool isIndexed() const { return m_isIndexed; }

    GeometryScope getScope() const
    {
        // Taken from the value property in both layouts, unlike getMetaData(), which returns the
        // compound's metadata for an indexed parameter.
        return m_valProp ? GetGeometryScope(m_valProp.getMetaData()) : kUnknownScope;
    }

    AbcA::TimeSamplingPtr getTimeSampling() const
    {
        // Follows the values only. Indices may have their own time sampling, available through
        // getIndexProperty().
        if (m_valProp) { return m_valProp.getTimeSampling(); }
        return AbcA::TimeSamplingPtr();
    }

    const std::string &getName() const
    {
        // Without this choice an indexed parameter would report ".vals" in place of its own name.
        return m_isIndexed ? m_cprop.getName() : m_valProp.getName();
    }

    const AbcA::PropertyHeader &getHeader() const
    {
        return m_isIndexed ? m_cprop.getHeader() : m_valProp.getHeader();
    }

    const AbcA::MetaData &getMetaData() const
    {
        return m_isIndexed ? m_cprop.getMetaData() : m_valProp.getMetaData();
    }

    bool isConstant() const
    {
        if (!m_valProp) { return true; }
        // Fixed values picked by changing indices still give a changing result, so both properties
        // must be constant.
        if (m_isIndexed && m_indicesProperty && !m_indicesProperty.isConstant()) { return false; }
        return m_valProp.isConstant();
    }

    ICompoundProperty getParent() const
    {
        // For an indexed parameter the parent of m_valProp is the parameter's own compound, so the
        // search has to start from m_cprop.
        return m_isIndexed ? m_cprop.getParent() : m_valProp.getParent();
    }

    prop_type getValueProperty() const { return m_valProp; }
    // Unset for a parameter stored as a plain array, even though getIndexed() generates indices
    // for it.
    IUInt32ArrayProperty getIndexProperty() const { return m_indicesProperty; }

    void reset()
    {
        m_valProp.reset();
        m_indicesProperty.reset();
        m_cprop.reset();
        m_isIndexed = false;
    }

    bool valid() const
    {
        // A compound needs both its values and its indices open; a plain array needs the values
        // only.
        return m_valProp.valid() && (!m_isIndexed || m_indicesProperty.valid());
    }

    explicit operator bool() const { return valid(); }

private:
    // Frees an array made by the expansion together with the sample wrapping it.
    template <class T>
    struct OwnedArrayDeleter
    {
        template <class SAMPLE>
        void operator()(SAMPLE *iSample) const
        {
            if (!iSample) { return; }
            // delete[] must see the type the array was allocated with, so that element destructors
            // run, for instance for strings. The buffer goes first because its address is read
            // from the sample.
            delete[] static_cast<const T *>(iSample->getData());
            delete iSample;
        }
    };

    prop_type m_valProp;
    IUInt32ArrayProperty m_indicesProperty;
    // Opened only for the compound layout; otherwise it stays unset and m_valProp hangs directly
    // from the parent.
    ICompoundProperty m_cprop;
    bool m_isIndexed;
};

typedef ITypedGeomParam<BooleanTPTraits> IBoolGeomParam;
typedef ITypedGeomParam<Uint8TPTraits> IUcharGeomParam;
typedef ITypedGeomParam<Int8TPTraits> ICharGeomParam;
typedef ITypedGeomParam<Uint16TPTraits> IUInt16GeomParam;
typedef ITypedGeomParam<Int16TPTraits> IInt16GeomParam;
typedef ITypedGeomParam<Uint32TPTraits> IUInt32GeomParam;
typedef ITypedGeomParam<Int32TPTraits> IInt32GeomParam;
typedef ITypedGeomParam<Uint64TPTraits> IUInt64GeomParam;
typedef ITypedGeomParam<Int64TPTraits> IInt64GeomParam;
typedef ITypedGeomParam<Float16TPTraits> IHalfGeomParam;
typedef ITypedGeomParam<Float32TPTraits> IFloatGeomParam;
typedef ITypedGeomParam<Float64TPTraits> IDoubleGeomParam;
typedef ITypedGeomParam<StringTPTraits> IStringGeomParam;
typedef ITypedGeomParam<WstringTPTraits> IWstringGeomParam;

typedef ITypedGeomParam<V2sTPTraits> IV2sGeomParam;
typedef ITypedGeomParam<V2iTPTraits> IV2iGeomParam;
typedef ITypedGeomParam<V2fTPTraits> IV2fGeomParam;
typedef ITypedGeomParam<V2dTPTraits> IV2dGeomParam;

typedef ITypedGeomParam<V3sTPTraits> IV3sGeomParam;
typedef ITypedGeomParam<V3iTPTraits> IV3iGeomParam;
typedef ITypedGeomParam<V3fTPTraits> IV3fGeomParam;
typedef ITypedGeomParam<V3dTPTraits> IV3dGeomParam;

// Point, vector and normal traits of the same size and POD store the same numbers and differ in
// interpretation, so strict matching tells IP3fGeomParam from IV3fGeomParam.
typedef ITypedGeomParam<P2sTPTraits> IP2sGeomParam;
typedef ITypedGeomParam<P2iTPTraits> IP2iGeomParam;
typedef ITypedGeomParam<P2fTPTraits> IP2fGeomParam;
typedef ITypedGeomParam<P2dTPTraits> IP2dGeomParam;

typedef ITypedGeomParam<P3sTPTraits> IP3sGeomParam;
typedef ITypedGeomParam<P3iTPTraits> IP3iGeomParam;
typedef ITypedGeomParam<P3fTPTraits> IP3fGeomParam;
typedef ITypedGeomParam<P3dTPTraits> IP3dGeomParam;

// A box is stored as its two corners, which makes the extent 4 in two dimensions and 6 in three.
typedef ITypedGeomParam<Box2sTPTraits> IBox2sGeomParam;
typedef ITypedGeomParam<Box2iTPTraits> IBox2iGeomParam;
typedef ITypedGeomParam<Box2fTPTraits> IBox2fGeomParam;
typedef ITypedGeomParam<Box2dTPTraits> IBox2dGeomParam;

typedef ITypedGeomParam<Box3sTPTraits> IBox3sGeomParam;
typedef ITypedGeomParam<Box3iTPTraits> IBox3iGeomParam;
typedef ITypedGeomParam<Box3fTPTraits> IBox3fGeomParam;
typedef ITypedGeomParam<Box3dTPTraits> IBox3dGeomParam;

typedef ITypedGeomParam<M33fTPTraits> IM33fGeomParam;
typedef ITypedGeomParam<M33dTPTraits> IM33dGeomParam;
typedef ITypedGeomParam<M44fTPTraits> IM44fGeomParam;
typedef ITypedGeomParam<M44dTPTraits> IM44dGeomParam;

typedef ITypedGeomParam<QuatfTPTraits> IQuatfGeomParam;
typedef ITypedGeomParam<QuatdTPTraits> IQuatdGeomParam;

// The suffix gives the channel type: h is half, f is float and c is an unsigned 8-bit integer.
typedef ITypedGeomParam<C3hTPTraits> IC3hGeomParam;
typedef ITypedGeomParam<C3fTPTraits> IC3fGeomParam;
typedef ITypedGeomParam<C3cTPTraits> IC3cGeomParam;

typedef ITypedGeomParam<C4hTPTraits> IC4hGeomParam;
typedef ITypedGeomParam<C4fTPTraits> IC4fGeomParam;
typedef ITypedGeomParam<C4cTPTraits> IC4cGeomParam;

typedef ITypedGeomParam<N2fTPTraits> IN2fGeomParam;
typedef ITypedGeomParam<N2dTPTraits> IN2dGeomParam;

typedef ITypedGeomParam<N3fTPTraits> IN3fGeomParam;
typedef ITypedGeomParam<N3dTPTraits> IN3dGeomParam;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
