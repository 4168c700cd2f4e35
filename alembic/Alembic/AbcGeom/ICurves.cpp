#include <Alembic/AbcGeom/ICurves.h>
#include <Alembic/AbcGeom/SchemaProperties.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

void ICurvesSchema::init(const Argument &iArg0, const Argument &iArg1)
{
    // Only the base can be asked here: this class's valid() needs three properties that are opened
    // further down.
    if (!IGeomBaseSchema<CurvesSchemaInfo>::valid()) { return; }
    Arguments args(getErrorHandlerPolicy());
    iArg0.setInto(args);
    iArg1.setInto(args);
    const ErrorHandler::Policy policy = args.getErrorHandlerPolicy();
    ALEMBIC_ABC_SAFE_CALL_BEGIN("ICurvesSchema::init()");
    const ICompoundProperty self(*this);
    // The flag marks a property as required; P and nVertices pass true because get() reads them
    // without testing for presence.
    m_positionsProperty = OpenSchemaProperty<Abc::IP3fArrayProperty>(self, "P", true, policy);
    m_nVerticesProperty = OpenSchemaProperty<Abc::IInt32ArrayProperty>(self, "nVertices", true, policy);

    const AbcA::PropertyHeader *bt = self.getPropertyHeader("curveBasisAndType");
    ABCA_ASSERT(bt != nullptr, "Curves have no curveBasisAndType");
    // Type and extent must match exactly, since get() reads the value into a raw uint8_t[4]
    // buffer.
    ABCA_ASSERT(bt->isScalar() && bt->getDataType().getPod() == Util::kUint8POD &&
                    bt->getDataType().getExtent() == 4,
                "Curves: curveBasisAndType is not uint8[4]");
    m_basisAndTypeProperty = Abc::IScalarProperty(self, "curveBasisAndType", policy);

    m_velocitiesProperty = OpenSchemaProperty<Abc::IV3fArrayProperty>(self, ".velocities", false, policy);
    m_positionWeightsProperty = OpenSchemaProperty<Abc::IFloatArrayProperty>(self, "w", false, policy);
    m_ordersProperty = OpenSchemaProperty<Abc::IUcharArrayProperty>(self, ".orders", false, policy);
    m_knotsProperty = OpenSchemaProperty<Abc::IFloatArrayProperty>(self, ".knots", false, policy);
    m_uvsParam = OpenSchemaGeomParam<IV2fGeomParam>(self, "uv", policy);
    m_normalsParam = OpenSchemaGeomParam<IN3fGeomParam>(self, "N", policy);
    m_widthsParam = OpenSchemaGeomParam<IFloatGeomParam>(self, "width", policy);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

size_t ICurvesSchema::getNumSamples() const
{
    if (!valid()) { return 0; }
    // One of the two may be stored once while the other is animated: 1 count sample and 24
    // position samples give 24.
    return std::max(m_positionsProperty.getNumSamples(), m_nVerticesProperty.getNumSamples());
}

AbcA::TimeSamplingPtr ICurvesSchema::getTimeSampling() const
{
    if (m_positionsProperty) { return m_positionsProperty.getTimeSampling(); }
    return AbcA::TimeSamplingPtr();
}

MeshTopologyVariance ICurvesSchema::getTopologyVariance() const
{
    if (!valid()) { return kConstantTopology; }
    // Fixed counts and type bytes mean the connectivity holds, so moving points give
    // kHomogenousTopology. A change in either gives kHeterogenousTopology even if the points are
    // still.
    if (m_nVerticesProperty.isConstant() && m_basisAndTypeProperty.isConstant()) {
        return m_positionsProperty.isConstant() ? kConstantTopology : kHomogenousTopology;
    }
    return kHeterogenousTopology;
}

void ICurvesSchema::get(Sample &oSample, const ISampleSelector &iSS) const
{
    oSample.reset();
    if (!valid()) { return; }
    ALEMBIC_ABCGEOM_CALL_BEGIN("ICurvesSchema::get()");
    m_positionsProperty.get(oSample.m_positions, iSS);
    m_nVerticesProperty.get(oSample.m_nVertices, iSS);

    uint8_t basisAndType[4] = {0, 0, 0, 0};
    if (m_basisAndTypeProperty.getNumSamples() > 0) { m_basisAndTypeProperty.get(basisAndType, iSS); }
    // Bytes outside the enums fall back instead of being cast: {1, 1} gives kLinear and kPeriodic,
    // {9, 5} gives kCubic and kNonPeriodic. The fourth byte is not used.
    oSample.m_type = basisAndType[0] <= kVariableOrder ? static_cast<CurveType>(basisAndType[0]) : kCubic;
    oSample.m_wrap = basisAndType[1] == kPeriodic ? kPeriodic : kNonPeriodic;
    oSample.m_basis = basisAndType[2] <= kPowerBasis ? static_cast<BasisType>(basisAndType[2]) : kNoBasis;

    // Optional properties are tested for both presence and a sample; otherwise the field keeps its
    // value from reset(), a null pointer or the empty box.
    if (m_selfBoundsProperty && m_selfBoundsProperty.getNumSamples() > 0) {
        m_selfBoundsProperty.get(oSample.m_selfBounds, iSS);
    }
    if (m_velocitiesProperty && m_velocitiesProperty.getNumSamples() > 0) {
        m_velocitiesProperty.get(oSample.m_velocities, iSS);
    }
    if (m_positionWeightsProperty && m_positionWeightsProperty.getNumSamples() > 0) {
        m_positionWeightsProperty.get(oSample.m_positionWeights, iSS);
    }
    if (m_ordersProperty && m_ordersProperty.getNumSamples() > 0) { m_ordersProperty.get(oSample.m_orders, iSS); }
    if (m_knotsProperty && m_knotsProperty.getNumSamples() > 0) { m_knotsProperty.get(oSample.m_knots, iSS); }
    ALEMBIC_ABCGEOM_CALL_END();
}

void ICurvesSchema::reset()
{
    m_positionsProperty.reset();
    m_nVerticesProperty.reset();
    m_basisAndTypeProperty.reset();
    m_velocitiesProperty.reset();
    m_positionWeightsProperty.reset();
    m_ordersProperty.reset();
    m_knotsProperty.reset();
    m_uvsParam.reset();
    m_normalsParam.reset();
    m_widthsParam.reset();
    IGeomBaseSchema<CurvesSchemaInfo>::reset();
}

bool ICurvesSchema::valid() const
{
    return IGeomBaseSchema<CurvesSchemaInfo>::valid() && m_positionsProperty.valid() &&
           m_nVerticesProperty.valid() && m_basisAndTypeProperty.valid();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
