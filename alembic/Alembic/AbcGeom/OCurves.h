#ifndef ALEMBIC_ABCGEOM_OCURVES_H
#define ALEMBIC_ABCGEOM_OCURVES_H

// Writer of the curves schema. "curveBasisAndType" is set on every sample;
// widths, UVs, normals, velocities, weights, orders and knots are made by
// the first sample that has them.

#include <Alembic/AbcGeom/Basis.h>
#include <Alembic/AbcGeom/CurveType.h>
#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/OGeomBase.h>
#include <Alembic/AbcGeom/OGeomParam.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class OCurvesSchema : public OGeomBaseSchema<CurvesSchemaInfo>
{
public:
    // One moment's worth of curve data. The array samples only point at the caller's memory, so
    // the buffers have to stay alive and unchanged until set() has returned. A Sample can be
    // reused: fields that are not set again keep their old values unless reset() is called.
    class Sample
    {
    public:
        typedef Sample this_type;

        Sample() { reset(); }

        // Velocities and self bounds have no argument here and need their setters. Weights, orders
        // and knots come last because they matter to fewer curves; all the arguments after the
        // vertex counts have defaults.
        Sample(const AbcA::ArraySample &iPos, const Abc::Int32ArraySample &iNVertices,
               const CurveType &iType = kCubic, const CurvePeriodicity iWrap = kNonPeriodic,
               const OFloatGeomParam::Sample &iWidths = OFloatGeomParam::Sample(),
               const OV2fGeomParam::Sample &iUVs = OV2fGeomParam::Sample(),
               const ON3fGeomParam::Sample &iNormals = ON3fGeomParam::Sample(),
               const BasisType &iBasis = kBezierBasis,
               const Abc::FloatArraySample &iPosWeight = Abc::FloatArraySample(),
               const Abc::UcharArraySample &iOrders = Abc::UcharArraySample(),
               const Abc::FloatArraySample &iKnots = Abc::FloatArraySample())
        {
            // Gives the members that no argument covers a defined state before the rest are
            // assigned.
            reset();
            m_positions = AsTypedSample<P3fTPTraits>(iPos);
            m_nVertices = iNVertices;
            m_type = iType;
            m_wrap = iWrap;
            m_widths = iWidths;
            m_uvs = iUVs;
            m_normals = iNormals;
            m_basis = iBasis;
            m_positionWeights = iPosWeight;
            m_orders = iOrders;
            m_knots = iKnots;
        }

        const Abc::P3fArraySample &getPositions() const { return m_positions; }
        // Accepts an untyped array sample and views it as points, so callers with their own vector
        // types need not convert first.
        void setPositions(const AbcA::ArraySample &iSmp) { m_positions = AsTypedSample<P3fTPTraits>(iSmp); }

        const Abc::FloatArraySample &getPositionWeights() const { return m_positionWeights; }
        void setPositionWeights(const Abc::FloatArraySample &iSmp) { m_positionWeights = iSmp; }

        // Follows the vertex counts, not the positions: counts of {4, 7} mean two curves over
        // eleven points. A Sample that leaves the counts out to repeat the earlier ones therefore
        // does not tell the real number of curves.
        std::size_t getNumCurves() const { return m_nVertices.size(); }
        const Abc::Int32ArraySample &getCurvesNumVertices() const { return m_nVertices; }
        void setCurvesNumVertices(const Abc::Int32ArraySample &iSmp) { m_nVertices = iSmp; }

        CurveType getType() const { return m_type; }
        void setType(const CurveType &iType) { m_type = iType; }

        CurvePeriodicity getWrap() const { return m_wrap; }
        void setWrap(const CurvePeriodicity &iWrap) { m_wrap = iWrap; }

        BasisType getBasis() const { return m_basis; }
        void setBasis(const BasisType &iBasis) { m_basis = iBasis; }

        const Abc::UcharArraySample &getOrders() const { return m_orders; }
        void setOrders(const Abc::UcharArraySample &iSmp) { m_orders = iSmp; }

        const Abc::FloatArraySample &getKnots() const { return m_knots; }
        void setKnots(const Abc::FloatArraySample &iSmp) { m_knots = iSmp; }

        const Abc::Box3d &getSelfBounds() const { return m_selfBounds; }
        // An empty box means that set() has to find the bounds itself, so an empty box cannot be
        // stored through this setter as a deliberate value.
        void setSelfBounds(const Abc::Box3d &iBnds) { m_selfBounds = iBnds; }

        const Abc::V3fArraySample &getVelocities() const { return m_velocities; }
        void setVelocities(const AbcA::ArraySample &iSmp) { m_velocities = AsTypedSample<V3fTPTraits>(iSmp); }

        const OFloatGeomParam::Sample &getWidths() const { return m_widths; }
        void setWidths(const OFloatGeomParam::Sample &iWidths) { m_widths = iWidths; }

        const OV2fGeomParam::Sample &getUVs() const { return m_uvs; }
        void setUVs(const OV2fGeomParam::Sample &iUVs) { m_uvs = iUVs; }

        const ON3fGeomParam::Sample &getNormals() const { return m_normals; }
        void setNormals(const ON3fGeomParam::Sample &iNormals) { m_normals = iNormals; }

        // Also serves as the initialiser for both constructors. The type, wrap and basis members
        // are plain enums without initialisers of their own, so a new member of that kind has to
        // be given its default here.
        void reset()
        {
            m_positions = Abc::P3fArraySample();
            m_positionWeights = Abc::FloatArraySample();
            m_nVertices = Abc::Int32ArraySample();
            m_type = kCubic;
            m_wrap = kNonPeriodic;
            m_basis = kBezierBasis;
            m_orders = Abc::UcharArraySample();
            m_knots = Abc::FloatArraySample();
            m_velocities = Abc::V3fArraySample();
            m_selfBounds.makeEmpty();
            m_widths.reset();
            m_uvs.reset();
            m_normals.reset();
        }

    protected:
        Abc::P3fArraySample m_positions;
        Abc::FloatArraySample m_positionWeights;
        Abc::Int32ArraySample m_nVertices;
        CurveType m_type;
        CurvePeriodicity m_wrap;
        BasisType m_basis;
        Abc::UcharArraySample m_orders;
        Abc::FloatArraySample m_knots;
        Abc::V3fArraySample m_velocities;
        Abc::Box3d m_selfBounds;
        OFloatGeomParam::Sample m_widths;
        OV2fGeomParam::Sample m_uvs;
        ON3fGeomParam::Sample m_normals;
    };

    typedef OCurvesSchema this_type;

    OCurvesSchema() : m_numSamples(0) {}

    OCurvesSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                  const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument(),
                  const Argument &iArg2 = Argument(), const Argument &iArg3 = Argument());

    AbcA::TimeSamplingPtr getTimeSampling() const;
    size_t getNumSamples() const { return m_numSamples; }

    // Type, wrap and basis have no "not given" state: they are written from each Sample as they
    // stand, so a Sample holding only new positions also writes the default cubic, non-periodic
    // Bezier setting.
    void set(const Sample &iSamp);
    void setFromPrevious();

    void setTimeSampling(uint32_t iIndex);
    void setTimeSampling(AbcA::TimeSamplingPtr iTime);

    // The three parameter getters return an empty handle until some sample has brought the data in
    // question, so test the result before using it.
    OFloatGeomParam getWidthsParam() const { return m_widthsParam; }
    OV2fGeomParam getUVsParam() const { return m_uvsParam; }
    ON3fGeomParam getNormalsParam() const { return m_normalsParam; }

    void reset();
    // The base can be valid while the positions are missing, so both are checked; a
    // default-constructed or reset schema fails this test.
    bool valid() const { return OGeomBaseSchema<CurvesSchemaInfo>::valid() && m_positionsProperty.valid(); }

private:
    // Both templates are defined in the .cpp, where all their calls are. Using them from another
    // source file would need the definitions moved into a header.
    template <class PROP, class SAMP>
    void setOptionalArray(PROP &ioProp, const char *iName, const SAMP &iSamp);
    template <class PARAM>
    void setOptionalParam(PARAM &ioParam, const char *iName, const typename PARAM::Sample &iSamp);

    // Released in the reverse of this order when the schema closes.
    Abc::OP3fArrayProperty m_positionsProperty;
    Abc::OInt32ArrayProperty m_nVerticesProperty;
    Abc::OFloatArrayProperty m_positionWeightsProperty;
    Abc::OUcharArrayProperty m_ordersProperty;
    Abc::OFloatArrayProperty m_knotsProperty;
    Abc::OV3fArrayProperty m_velocitiesProperty;
    OFloatGeomParam m_widthsParam;
    OV2fGeomParam m_uvsParam;
    ON3fGeomParam m_normalsParam;
    Abc::OScalarProperty m_basisAndTypeProperty;
    // Number of samples each existing property should hold; new optional properties are padded up
    // to it.
    size_t m_numSamples;
};

typedef Abc::OSchemaObject<OCurvesSchema> OCurves;
typedef Util::shared_ptr<OCurves> OCurvesPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
