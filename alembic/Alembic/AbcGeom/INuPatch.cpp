#include <Alembic/AbcGeom/INuPatch.h>
#include <Alembic/AbcGeom/SchemaProperties.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

void INuPatchSchema::init(const Argument &iArg0, const Argument &iArg1)
{
    if (!IGeomBaseSchema<NuPatchSchemaInfo>::valid()) { return; }
    Arguments args(getErrorHandlerPolicy());
    iArg0.setInto(args);
    iArg1.setInto(args);
    const ErrorHandler::Policy policy = args.getErrorHandlerPolicy();
    ALEMBIC_ABC_SAFE_CALL_BEGIN("INuPatchSchema::init()");
    const ICompoundProperty self(*this);
    // valid() and get() depend on this property; the ones below may stay unset.
    m_positionsProperty = OpenSchemaProperty<Abc::IP3fArrayProperty>(self, "P", true, policy);
    m_numUProperty = OpenSchemaProperty<Abc::IInt32Property>(self, "nu", false, policy);
    m_numVProperty = OpenSchemaProperty<Abc::IInt32Property>(self, "nv", false, policy);
    m_uOrderProperty = OpenSchemaProperty<Abc::IInt32Property>(self, "uOrder", false, policy);
    m_vOrderProperty = OpenSchemaProperty<Abc::IInt32Property>(self, "vOrder", false, policy);
    m_uKnotProperty = OpenSchemaProperty<Abc::IFloatArrayProperty>(self, "uKnot", false, policy);
    m_vKnotProperty = OpenSchemaProperty<Abc::IFloatArrayProperty>(self, "vKnot", false, policy);
    m_positionWeightsProperty = OpenSchemaProperty<Abc::IFloatArrayProperty>(self, "w", false, policy);
    m_uvsParam = OpenSchemaGeomParam<IV2fGeomParam>(self, "uv", policy);
    m_normalsParam = OpenSchemaGeomParam<IN3fGeomParam>(self, "N", policy);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

void INuPatchSchema::get(Sample &oSample, const ISampleSelector &iSS) const
{
    // Cleared before the validity check, so a call on an unopened schema leaves an empty sample
    // and no stale data.
    oSample.reset();
    if (!valid()) { return; }
    ALEMBIC_ABCGEOM_CALL_BEGIN("INuPatchSchema::get()");
    // Serves scalar and array properties alike. A property with zero samples is skipped because
    // there is none to select, and the value stays as reset() left it: 0, null or an empty box.
    const auto readOptional = [&iSS](const auto &prop, auto &value) {
        if (prop && prop.getNumSamples() > 0) { prop.get(value, iSS); }
    };
    // Read without the optional check, since valid() has already shown that the property is open.
    m_positionsProperty.get(oSample.m_positions, iSS);
    readOptional(m_numUProperty, oSample.m_numU);
    readOptional(m_numVProperty, oSample.m_numV);
    readOptional(m_uOrderProperty, oSample.m_uOrder);
    readOptional(m_vOrderProperty, oSample.m_vOrder);
    readOptional(m_uKnotProperty, oSample.m_uKnot);
    readOptional(m_vKnotProperty, oSample.m_vKnot);
    readOptional(m_positionWeightsProperty, oSample.m_positionWeights);
    readOptional(m_selfBoundsProperty, oSample.m_selfBounds);
    ALEMBIC_ABCGEOM_CALL_END();
}

void INuPatchSchema::reset()
{
    m_positionsProperty.reset();
    m_numUProperty.reset();
    m_numVProperty.reset();
    m_uOrderProperty.reset();
    m_vOrderProperty.reset();
    m_uKnotProperty.reset();
    m_vKnotProperty.reset();
    m_positionWeightsProperty.reset();
    m_uvsParam.reset();
    m_normalsParam.reset();
    // Releases the bounds and parameter compounds held by the base; the qualified name avoids
    // calling this method again.
    IGeomBaseSchema<NuPatchSchemaInfo>::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
