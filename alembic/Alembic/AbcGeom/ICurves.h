#ifndef ALEMBIC_ABCGEOM_ICURVES_H
#define ALEMBIC_ABCGEOM_ICURVES_H

// Reader of the curves schema: control points of all curves, the vertex
// count per curve, type, periodicity and basis, and the optional widths,
// UVs, normals, velocities, weights, orders and knots.

#include <Alembic/AbcGeom/Basis.h>
#include <Alembic/AbcGeom/CurveType.h>
#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/IGeomBase.h>
#include <Alembic/AbcGeom/IGeomParam.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class ICurvesSchema : public IGeomBaseSchema<CurvesSchemaInfo>
{
public:
    class Sample
    {
    public:
        typedef Sample this_type;

        // The enum members have no initialisers of their own, so reset() gives them their first
        // values.
        Sample() { reset(); }

        // Points of all curves lie in this one array and the vertex counts split it: counts {4, 6}
        // give points 0 to 3 to the first curve and 4 to 9 to the second.
        Abc::P3fArraySamplePtr getPositions() const { return m_positions; }
        std::size_t getNumCurves() const { return m_nVertices ? m_nVertices->size() : 0; }
        Abc::Int32ArraySamplePtr getCurvesNumVertices() const { return m_nVertices; }
        CurveType getType() const { return m_type; }
        CurvePeriodicity getWrap() const { return m_wrap; }
        BasisType getBasis() const { return m_basis; }
        Abc::UcharArraySamplePtr getOrders() const { return m_orders; }
        Abc::FloatArraySamplePtr getKnots() const { return m_knots; }
        Abc::FloatArraySamplePtr getPositionWeights() const { return m_positionWeights; }
        Abc::Box3d getSelfBounds() const { return m_selfBounds; }
        Abc::V3fArraySamplePtr getVelocities() const { return m_velocities; }

        // Only the two arrays that define the curves are required; orders, knots, weights and
        // velocities may be null in a valid sample.
        bool valid() const { return m_positions && m_nVertices; }
        explicit operator bool() const { return valid(); }

        void reset()
        {
            m_positions.reset();
            m_nVertices.reset();
            m_type = kCubic;
            m_wrap = kNonPeriodic;
            m_basis = kBezierBasis;
            m_orders.reset();
            m_knots.reset();
            m_positionWeights.reset();
            m_velocities.reset();
            m_selfBounds.makeEmpty();
        }

    protected:
        friend class ICurvesSchema;
        Abc::P3fArraySamplePtr m_positions;
        Abc::Int32ArraySamplePtr m_nVertices;
        CurveType m_type;
        CurvePeriodicity m_wrap;
        BasisType m_basis;
        Abc::UcharArraySamplePtr m_orders;
        Abc::FloatArraySamplePtr m_knots;
        Abc::FloatArraySamplePtr m_positionWeights;
        Abc::V3fArraySamplePtr m_velocities;
        Abc::Box3d m_selfBounds;
    };

    typedef ICurvesSchema this_type;

    ICurvesSchema() {}

    ICurvesSchema(const ICompoundProperty &iParent, const std::string &iName,
                  const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument())
        : IGeomBaseSchema<CurvesSchemaInfo>(iParent, iName, iArg0, iArg1)
    {
        // Has to run after the base constructor, because init() looks up its properties in the
        // compound that the base has just opened.
        init(iArg0, iArg1);
    }

    explicit ICurvesSchema(const ICompoundProperty &iParent, const Argument &iArg0 = Argument(),
                           const Argument &iArg1 = Argument())
        : IGeomBaseSchema<CurvesSchemaInfo>(iParent, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    size_t getNumSamples() const;
    MeshTopologyVariance getTopologyVariance() const;
    // Judged on positions, vertex counts and type bytes alone, so animated widths or UVs do not
    // change the answer. An unopened schema also counts as constant.
    bool isConstant() const { return getTopologyVariance() == kConstantTopology; }
    AbcA::TimeSamplingPtr getTimeSampling() const;

    void get(Sample &oSample, const ISampleSelector &iSS = ISampleSelector()) const;
    // When an error is handled without a throw, the result may lack arrays, so test it with
    // Sample::valid().
    Sample getValue(const ISampleSelector &iSS = ISampleSelector()) const
    {
        Sample s;
        get(s, iSS);
        return s;
    }

    Abc::IP3fArrayProperty getPositionsProperty() const { return m_positionsProperty; }
    Abc::IInt32ArrayProperty getNumVerticesProperty() const { return m_nVerticesProperty; }
    Abc::IV3fArrayProperty getVelocitiesProperty() const { return m_velocitiesProperty; }
    Abc::IFloatArrayProperty getPositionWeightsProperty() const { return m_positionWeightsProperty; }
    Abc::IUcharArrayProperty getOrdersProperty() const { return m_ordersProperty; }
    Abc::IFloatArrayProperty getKnotsProperty() const { return m_knotsProperty; }

    // UVs, normals and widths are not part of Sample; read them with the same selector as get() to
    // keep them in step with the points.
    IV2fGeomParam getUVsParam() const { return m_uvsParam; }
    IN3fGeomParam getNormalsParam() const { return m_normalsParam; }
    IFloatGeomParam getWidthsParam() const { return m_widthsParam; }

    void reset();
    bool valid() const;

private:
    void init(const Argument &iArg0, const Argument &iArg1);

    Abc::IP3fArrayProperty m_positionsProperty;
    Abc::IInt32ArrayProperty m_nVerticesProperty;
    // Four bytes per sample: type, periodicity, basis and one that get() reads but does not use.
    Abc::IScalarProperty m_basisAndTypeProperty;
    Abc::IV3fArrayProperty m_velocitiesProperty;
    Abc::IFloatArrayProperty m_positionWeightsProperty;
    Abc::IUcharArrayProperty m_ordersProperty;
    Abc::IFloatArrayProperty m_knotsProperty;
    IV2fGeomParam m_uvsParam;
    IN3fGeomParam m_normalsParam;
    IFloatGeomParam m_widthsParam;
};

typedef Abc::ISchemaObject<ICurvesSchema> ICurves;
typedef Util::shared_ptr<ICurves> ICurvesPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
