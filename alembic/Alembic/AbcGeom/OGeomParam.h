#ifndef ALEMBIC_ABCGEOM_OGEOMPARAM_H
#define ALEMBIC_ABCGEOM_OGEOMPARAM_H

// Writer of a geometry parameter: a plain array property, or, when indexed,
// a compound with ".vals" and ".indices". Both forms carry the parameter's
// scope, POD, extents and "isGeomParam" in their metadata.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/GeometryScope.h>

#include <sstream>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

template <class TRAITS>
class OTypedGeomParam
{
public:
    typedef typename TRAITS::value_type value_type;
    typedef Abc::OTypedArrayProperty<TRAITS> prop_type;
    typedef OTypedGeomParam<TRAITS> this_type;

    // Carries the values, optional indices and scope of one sample. Its indexed flag only advises
    // code that is about to create a parameter; an existing parameter goes by its own flag.
    class Sample
    {
    public:
        typedef Sample this_type;

        // A sample without values is not valid(), yet it may be passed to set(), where it stands
        // for "no change" or, at the start, for an empty entry.
        Sample() : m_scope(kUnknownScope), m_isIndexed(false) {}

        Sample(const Abc::TypedArraySample<TRAITS> &iVals, GeometryScope iScope)
            : m_vals(iVals), m_scope(iScope), m_isIndexed(false)
        {}

        // Choosing this constructor marks the sample as indexed even when iIndices holds no data.
        Sample(const Abc::TypedArraySample<TRAITS> &iVals, const Abc::UInt32ArraySample &iIndices,
               GeometryScope iScope)
            : m_vals(iVals), m_indices(iIndices), m_scope(iScope), m_isIndexed(true)
        {}

        void setVals(const Abc::TypedArraySample<TRAITS> &iVals) { m_vals = iVals; }
        const Abc::TypedArraySample<TRAITS> &getVals() const { return m_vals; }

        void setIndices(const Abc::UInt32ArraySample &iIndices)
        {
            // Storing indices also switches the sample to indexed; only reset() or assigning
            // another sample switches it back.
            m_indices = iIndices;
            m_isIndexed = true;
        }
        const Abc::UInt32ArraySample &getIndices() const { return m_indices; }

        void setScope(GeometryScope iScope) { m_scope = iScope; }
        GeometryScope getScope() const { return m_scope; }

        bool isIndexed() const { return m_isIndexed; }

        void reset()
        {
            m_vals = Abc::TypedArraySample<TRAITS>();
            m_indices = Abc::UInt32ArraySample();
            m_scope = kUnknownScope;
            m_isIndexed = false;
        }

        // Looks at the data pointer and not at the length, so a zero-length array with a non-null
        // pointer counts as present. Indices and scope play no part.
        bool valid() const { return m_vals.getData() != nullptr; }
        explicit operator bool() const { return valid(); }

    protected:
        Abc::TypedArraySample<TRAITS> m_vals;
        Abc::UInt32ArraySample m_indices;
        GeometryScope m_scope;
        bool m_isIndexed;
    };

    typedef typename this_type::Sample sample_type;

    static const std::string &getInterpretation()
    {
        // Built once for each traits type on first use, so the returned reference stays good for
        // the rest of the program.
        static const std::string sInterpretation = TRAITS::interpretation();
        return sInterpretation;
    }

    OTypedGeomParam() : m_isIndexed(false), m_scope(kUnknownScope) {}

    // The three trailing arguments are optional and may carry metadata, a time sampling, a time
    // sampling index or an error policy, in any order.
    OTypedGeomParam(OCompoundProperty iParent, const std::string &iName, bool iIsIndexed,
                    GeometryScope iScope, size_t iArrayExtent,
                    const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument(),
                    const Argument &iArg2 = Argument())
        : m_name(iName), m_isIndexed(iIsIndexed), m_scope(iScope)
    {
        // Starts from the parent's error policy, which an argument may then replace.
        Arguments args(iParent.getErrorHandlerPolicy());
        iArg0.setInto(args);
        iArg1.setInto(args);
        iArg2.setInto(args);

        // The caller's metadata is the base and the keys below are written over it. An extra key
        // such as the "sourceName" passed by OPolyMeshSchema::createUVs() survives, while
        // "podName" or "isGeomParam" cannot be changed from outside.
        AbcA::MetaData md = args.getMetaData();
        SetGeometryScope(md, iScope);
        md.set("isGeomParam", "true");
        const AbcA::DataType dt = TRAITS::dataType();
        md.set("podName", Util::PODName(dt.getPod()));
        // Counts the PODs within one value. For OV2fGeomParam, whose value is two floats, this is
        // "2".
        md.set("podExtent", toText(dt.getExtent()));
        // Counts how many values belong to one element of the scope, which is separate from the
        // POD extent: a UV parameter made with iArrayExtent 1 stores "1" here and "2" above.
        md.set("arrayExtent", toText(iArrayExtent));
        // Types without an interpretation leave the key out instead of storing an empty string.
        if (!getInterpretation().empty()) { md.set("interpretation", getInterpretation()); }

        AbcA::TimeSamplingPtr ts = args.getTimeSampling();
        const uint32_t tsIndex = args.getTimeSamplingIndex();

        if (m_isIndexed) {
            m_cprop = OCompoundProperty(iParent, iName, md, args.getErrorHandlerPolicy());
            // A time sampling given as a pointer wins over one given as an index. Values and
            // indices receive the same one, so that sample i of either belongs to the same time.
            if (ts) {
                m_valProp = prop_type(m_cprop, ".vals", md, ts, args.getErrorHandlerPolicy());
                m_indicesProperty = OUInt32ArrayProperty(m_cprop, ".indices", ts,
                                                         args.getErrorHandlerPolicy());
            } else {
                // The same metadata goes on the compound and on ".vals", so either can be
                // recognised by itself; ".indices" gets none.
                m_valProp = prop_type(m_cprop, ".vals", md, tsIndex, args.getErrorHandlerPolicy());
                m_indicesProperty = OUInt32ArrayProperty(m_cprop, ".indices", tsIndex,
                                                         args.getErrorHandlerPolicy());
            }
        } else if (ts) {
            m_valProp = prop_type(iParent, iName, md, ts, args.getErrorHandlerPolicy());
        } else {
            m_valProp = prop_type(iParent, iName, md, tsIndex, args.getErrorHandlerPolicy());
        }
    }

    // An empty value (or index) array repeats the previous sample once there is one.
    void set(const Sample &iSamp)
    {
        // A default-built or reset parameter ignores the call without an error.
        if (!m_valProp) { return; }
        SetPropUsePrevIfNull(m_valProp, iSamp.getVals());
        // The layout fixed at construction decides here, not iSamp.isIndexed(). Callers must
        // therefore keep to the layout of the sample that created the parameter. It also means
        // that a blank, non-indexed sample used as padding still adds an entry to ".indices".
        if (m_isIndexed) { SetPropUsePrevIfNull(m_indicesProperty, iSamp.getIndices()); }
    }

    void setFromPrevious()
    {
        if (m_valProp) { m_valProp.setFromPrevious(); }
        // The indices must repeat along with the values, or later samples would pair values with
        // the indices of another time.
        if (m_isIndexed && m_indicesProperty) { m_indicesProperty.setFromPrevious(); }
    }

    void setTimeSampling(uint32_t iIndex)
    {
        if (m_valProp) { m_valProp.setTimeSampling(iIndex); }
        if (m_indicesProperty) { m_indicesProperty.setTimeSampling(iIndex); }
    }

    void setTimeSampling(AbcA::TimeSamplingPtr iTime)
    {
        if (m_valProp) { m_valProp.setTimeSampling(iTime); }
        if (m_indicesProperty) { m_indicesProperty.setTimeSampling(iTime); }
    }

    size_t getNumSamples() const
    {
        if (!m_valProp) { return 0; }
        size_t n = m_valProp.getNumSamples();
        // Takes the longer of the two. They match while writing goes through set(), but the
        // handles from getValueProperty() and getIndexProperty() can add to one alone: 2 value
        // samples and 3 index samples give 3.
        if (m_isIndexed && m_indicesProperty) { n = std::max(n, m_indicesProperty.getNumSamples()); }
        return n;
    }

    AbcA::DataType getDataType() const { return TRAITS::dataType(); }
    bool isIndexed() const { return m_isIndexed; }
    GeometryScope getScope() const { return m_scope; }

    AbcA::TimeSamplingPtr getTimeSampling() const
    {
        // The values speak for both properties; without them the result is a null pointer.
        return m_valProp ? m_valProp.getTimeSampling() : AbcA::TimeSamplingPtr();
    }

    const std::string &getName() const { return m_name; }

    OCompoundProperty getParent() const
    {
        // Skips the compound that the indexed layout adds, so both layouts answer with the
        // compound given to the constructor as iParent.
        return m_isIndexed ? m_cprop.getParent() : m_valProp.getParent();
    }

    prop_type getValueProperty() const { return m_valProp; }
    OUInt32ArrayProperty getIndexProperty() const { return m_indicesProperty; }

    void reset()
    {
        // Lets go of the two children before the compound that holds them, then returns the
        // remaining fields to their default-built state.
        m_valProp.reset();
        m_indicesProperty.reset();
        m_cprop.reset();
        m_name.clear();
        m_isIndexed = false;
        m_scope = kUnknownScope;
    }

    bool valid() const
    {
        // The indexed layout needs all three handles; the plain one has only the values, and its
        // two empty handles do not count against it.
        return m_valProp.valid() && (!m_isIndexed || (m_indicesProperty.valid() && m_cprop.valid()));
    }

    explicit operator bool() const { return valid(); }

private:
    static std::string toText(size_t iValue)
    {
        // Metadata holds strings only, so the numeric extents are written out as decimal text.
        std::ostringstream s;
        s << iValue;
        return s.str();
    }

    prop_type m_valProp;
    OUInt32ArrayProperty m_indicesProperty;
    // Stays empty in the plain layout, where the value property hangs directly under the parent.
    OCompoundProperty m_cprop;
    std::string m_name;
    bool m_isIndexed;
    GeometryScope m_scope;
};

typedef OTypedGeomParam<BooleanTPTraits> OBoolGeomParam;
typedef OTypedGeomParam<Uint8TPTraits> OUcharGeomParam;
typedef OTypedGeomParam<Int8TPTraits> OCharGeomParam;
typedef OTypedGeomParam<Uint16TPTraits> OUInt16GeomParam;
typedef OTypedGeomParam<Int16TPTraits> OInt16GeomParam;
typedef OTypedGeomParam<Uint32TPTraits> OUInt32GeomParam;
typedef OTypedGeomParam<Int32TPTraits> OInt32GeomParam;
typedef OTypedGeomParam<Uint64TPTraits> OUInt64GeomParam;
typedef OTypedGeomParam<Int64TPTraits> OInt64GeomParam;
typedef OTypedGeomParam<Float16TPTraits> OHalfGeomParam;
// OPointsSchema uses this type for its widths.
typedef OTypedGeomParam<Float32TPTraits> OFloatGeomParam;
typedef OTypedGeomParam<Float64TPTraits> ODoubleGeomParam;
typedef OTypedGeomParam<StringTPTraits> OStringGeomParam;
typedef OTypedGeomParam<WstringTPTraits> OWstringGeomParam;

typedef OTypedGeomParam<V2sTPTraits> OV2sGeomParam;
typedef OTypedGeomParam<V2iTPTraits> OV2iGeomParam;
// OPolyMeshSchema uses this type for its UVs.
typedef OTypedGeomParam<V2fTPTraits> OV2fGeomParam;
typedef OTypedGeomParam<V2dTPTraits> OV2dGeomParam;

typedef OTypedGeomParam<V3sTPTraits> OV3sGeomParam;
typedef OTypedGeomParam<V3iTPTraits> OV3iGeomParam;
typedef OTypedGeomParam<V3fTPTraits> OV3fGeomParam;
typedef OTypedGeomParam<V3dTPTraits> OV3dGeomParam;

// Points have the same POD and extent as vectors of equal size; the "interpretation" metadata is
// what tells them apart for a reader.
typedef OTypedGeomParam<P2sTPTraits> OP2sGeomParam;
typedef OTypedGeomParam<P2iTPTraits> OP2iGeomParam;
typedef OTypedGeomParam<P2fTPTraits> OP2fGeomParam;
typedef OTypedGeomParam<P2dTPTraits> OP2dGeomParam;

typedef OTypedGeomParam<P3sTPTraits> OP3sGeomParam;
typedef OTypedGeomParam<P3iTPTraits> OP3iGeomParam;
typedef OTypedGeomParam<P3fTPTraits> OP3fGeomParam;
typedef OTypedGeomParam<P3dTPTraits> OP3dGeomParam;

typedef OTypedGeomParam<Box2sTPTraits> OBox2sGeomParam;
typedef OTypedGeomParam<Box2iTPTraits> OBox2iGeomParam;
typedef OTypedGeomParam<Box2fTPTraits> OBox2fGeomParam;
typedef OTypedGeomParam<Box2dTPTraits> OBox2dGeomParam;

typedef OTypedGeomParam<Box3sTPTraits> OBox3sGeomParam;
typedef OTypedGeomParam<Box3iTPTraits> OBox3iGeomParam;
typedef OTypedGeomParam<Box3fTPTraits> OBox3fGeomParam;
typedef OTypedGeomParam<Box3dTPTraits> OBox3dGeomParam;

typedef OTypedGeomParam<M33fTPTraits> OM33fGeomParam;
typedef OTypedGeomParam<M33dTPTraits> OM33dGeomParam;
typedef OTypedGeomParam<M44fTPTraits> OM44fGeomParam;
typedef OTypedGeomParam<M44dTPTraits> OM44dGeomParam;

typedef OTypedGeomParam<QuatfTPTraits> OQuatfGeomParam;
typedef OTypedGeomParam<QuatdTPTraits> OQuatdGeomParam;

typedef OTypedGeomParam<C3hTPTraits> OC3hGeomParam;
typedef OTypedGeomParam<C3fTPTraits> OC3fGeomParam;
typedef OTypedGeomParam<C3cTPTraits> OC3cGeomParam;

typedef OTypedGeomParam<C4hTPTraits> OC4hGeomParam;
typedef OTypedGeomParam<C4fTPTraits> OC4fGeomParam;
typedef OTypedGeomParam<C4cTPTraits> OC4cGeomParam;

typedef OTypedGeomParam<N2fTPTraits> ON2fGeomParam;
typedef OTypedGeomParam<N2dTPTraits> ON2dGeomParam;

// OPolyMeshSchema uses this type for its normals.
typedef OTypedGeomParam<N3fTPTraits> ON3fGeomParam;
typedef OTypedGeomParam<N3dTPTraits> ON3dGeomParam;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
