#include <Alembic/AbcGeom/OCurves.h>
#include <Alembic/AbcGeom/SchemaTimeSampling.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

OCurvesSchema::OCurvesSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                             const Argument &iArg0, const Argument &iArg1, const Argument &iArg2,
                             const Argument &iArg3)
    : OGeomBaseSchema<CurvesSchemaInfo>(iParent, iName, iArg0, iArg1, iArg2, iArg3), m_numSamples(0)
{
    if (!OGeomBaseSchema<CurvesSchemaInfo>::valid()) { return; }
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OCurvesSchema::OCurvesSchema()");
    m_timeSamplingIndex = ResolveTimeSamplingIndex(*this, iArg0, iArg1, iArg2, iArg3);
    const OCompoundProperty self(*this);
    createSelfBoundsProperty(m_timeSamplingIndex, 0);
    AbcA::MetaData md;
    // Marks the positions as one value per vertex in the metadata, which has to be ready when the
    // property is made.
    SetGeometryScope(md, kVertexScope);
    m_positionsProperty = Abc::OP3fArrayProperty(self, "P", md, m_timeSamplingIndex);
    m_nVerticesProperty = Abc::OInt32ArrayProperty(self, "nVertices", m_timeSamplingIndex);
    m_basisAndTypeProperty = Abc::OScalarProperty(self, "curveBasisAndType",
                                                  AbcA::DataType(Util::kUint8POD, 4), m_timeSamplingIndex);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

// Positions stand for the whole schema here; a schema without them gives a null pointer.
AbcA::TimeSamplingPtr OCurvesSchema::getTimeSampling() const
{
    return m_positionsProperty ? m_positionsProperty.getTimeSampling() : AbcA::TimeSamplingPtr();
}

// Makes the property when data first turns up and catches up with the samples that went without.
// If velocities first arrive with the third sample, m_numSamples is 2, two empty samples are
// written and the real one lands at index 2. Once the property exists, a sample without data
// repeats the previous one.
template <class PROP, class SAMP>
void OCurvesSchema::setOptionalArray(PROP &ioProp, const char *iName, const SAMP &iSamp)
{
    if (iSamp.getData() && !ioProp) {
        ioProp = PROP(OCompoundProperty(*this), iName, m_timeSamplingIndex);
        const typename PROP::sample_type empty;
        for (size_t i = 0; i < m_numSamples; ++i) { ioProp.set(empty); }
    }
    if (ioProp) { SetPropUsePrevIfNull(ioProp, iSamp); }
}

// Works like setOptionalArray(), but for geometry parameters. The first sample with values also
// decides for good whether the parameter is indexed and which scope it is made with, so later
// samples should use the same layout.
template <class PARAM>
void OCurvesSchema::setOptionalParam(PARAM &ioParam, const char *iName, const typename PARAM::Sample &iSamp)
{
    if (iSamp.getVals().getData() && !ioParam) {
        ioParam = PARAM(OCompoundProperty(*this), iName, iSamp.isIndexed(), iSamp.getScope(), 1,
                        m_timeSamplingIndex);
        typename PARAM::Sample empty;
        // The padding samples carry the scope of the real one, so that they agree with the scope
        // the parameter was made with.
        empty.setScope(iSamp.getScope());
        for (size_t i = 0; i < m_numSamples; ++i) { ioParam.set(empty); }
    }
    if (ioParam) { ioParam.set(iSamp); }
}

void OCurvesSchema::set(const Sample &iSamp)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OCurvesSchema::set()");
    ABCA_ASSERT(m_positionsProperty, "OCurvesSchema::set() on an invalid schema");

    SetPropUsePrevIfNull(m_positionsProperty, iSamp.getPositions());
    SetPropUsePrevIfNull(m_nVerticesProperty, iSamp.getCurvesNumVertices());
    // The order of the bytes is part of the stored format: type, wrap, then the basis twice.
    // Readers go by position, so the fields must not be moved.
    const uint8_t basisAndType[4] = {static_cast<uint8_t>(iSamp.getType()), static_cast<uint8_t>(iSamp.getWrap()),
                                     static_cast<uint8_t>(iSamp.getBasis()), static_cast<uint8_t>(iSamp.getBasis())};
    m_basisAndTypeProperty.set(basisAndType);

    // Bounds given by the caller win. Without them the box is computed from new positions, and if
    // the positions are merely repeated, so is the box. The very first sample takes the computing
    // branch even without positions, because there is no earlier box to repeat.
    if (!iSamp.getSelfBounds().isEmpty()) {
        m_selfBoundsProperty.set(iSamp.getSelfBounds());
    } else if (iSamp.getPositions().getData() || m_selfBoundsProperty.getNumSamples() == 0) {
        m_selfBoundsProperty.set(ComputeBoundsFromPositions(iSamp.getPositions()));
    } else {
        m_selfBoundsProperty.setFromPrevious();
    }

    setOptionalParam(m_widthsParam, "width", iSamp.getWidths());
    setOptionalParam(m_uvsParam, "uv", iSamp.getUVs());
    setOptionalParam(m_normalsParam, "N", iSamp.getNormals());
    setOptionalArray(m_velocitiesProperty, ".velocities", iSamp.getVelocities());
    setOptionalArray(m_positionWeightsProperty, "w", iSamp.getPositionWeights());
    setOptionalArray(m_ordersProperty, ".orders", iSamp.getOrders());
    setOptionalArray(m_knotsProperty, ".knots", iSamp.getKnots());
    // Raised only after the optional properties are done: their padding loops need the number of
    // samples before this one.
    ++m_numSamples;
    ALEMBIC_ABCGEOM_CALL_END();
}

void OCurvesSchema::setFromPrevious()
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OCurvesSchema::setFromPrevious()");
    ABCA_ASSERT(m_numSamples > 0, "OCurvesSchema::setFromPrevious() before any sample was set");
    m_positionsProperty.setFromPrevious();
    m_nVerticesProperty.setFromPrevious();
    m_basisAndTypeProperty.setFromPrevious();
    m_selfBoundsProperty.setFromPrevious();
    // An optional property that was never made is skipped here; if it appears later, its padding
    // covers this sample as well.
    if (m_widthsParam) { m_widthsParam.setFromPrevious(); }
    if (m_uvsParam) { m_uvsParam.setFromPrevious(); }
    if (m_normalsParam) { m_normalsParam.setFromPrevious(); }
    if (m_velocitiesProperty) { m_velocitiesProperty.setFromPrevious(); }
    if (m_positionWeightsProperty) { m_positionWeightsProperty.setFromPrevious(); }
    if (m_ordersProperty) { m_ordersProperty.setFromPrevious(); }
    if (m_knotsProperty) { m_knotsProperty.setFromPrevious(); }
    ++m_numSamples;
    ALEMBIC_ABCGEOM_CALL_END();
}

void OCurvesSchema::setTimeSampling(uint32_t iIndex)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OCurvesSchema::setTimeSampling()");
    m_timeSamplingIndex = iIndex;
    // A generic lambda, since the handles have different types. It skips those not made yet, which
    // will pick up m_timeSamplingIndex when they are created. A new property member has to be
    // added to the calls below, or it would stay on the old sampling.
    const auto retime = [iIndex](auto &prop) {
        if (prop) { prop.setTimeSampling(iIndex); }
    };
    retime(m_positionsProperty);
    retime(m_nVerticesProperty);
    retime(m_basisAndTypeProperty);
    retime(m_positionWeightsProperty);
    retime(m_ordersProperty);
    retime(m_knotsProperty);
    retime(m_velocitiesProperty);
    retime(m_selfBoundsProperty);
    retime(m_childBoundsProperty);
    retime(m_widthsParam);
    retime(m_uvsParam);
    retime(m_normalsParam);
    ALEMBIC_ABCGEOM_CALL_END();
}

void OCurvesSchema::setTimeSampling(AbcA::TimeSamplingPtr iTime)
{
    if (!iTime || !valid()) { return; }
    uint32_t index = 0;
    ALEMBIC_ABCGEOM_CALL_BEGIN("OCurvesSchema::setTimeSampling(TimeSamplingPtr)");
    // Registering the sampling yields the index that the other overload stores and applies.
    index = AddTimeSampling(*this, *iTime);
    ALEMBIC_ABCGEOM_CALL_END();
    setTimeSampling(index);
}

void OCurvesSchema::reset()
{
    m_positionsProperty.reset();
    m_nVerticesProperty.reset();
    m_basisAndTypeProperty.reset();
    m_positionWeightsProperty.reset();
    m_ordersProperty.reset();
    m_knotsProperty.reset();
    m_velocitiesProperty.reset();
    m_widthsParam.reset();
    m_uvsParam.reset();
    m_normalsParam.reset();
    // With the count back at zero, setFromPrevious() is refused until another sample has been set.
    m_numSamples = 0;
    OGeomBaseSchema<CurvesSchemaInfo>::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
