#include <Alembic/AbcGeom/ILight.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

void ILightSchema::init(const Argument &iArg0, const Argument &iArg1)
{
    if (!Abc::ISchema<LightSchemaInfo>::valid()) { return; }
    Arguments args(getErrorHandlerPolicy());
    iArg0.setInto(args);
    iArg1.setInto(args);
    const ErrorHandler::Policy policy = args.getErrorHandlerPolicy();
    ALEMBIC_ABC_SAFE_CALL_BEGIN("ILightSchema::init()");
    const ICompoundProperty self(*this);
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".camera")) {
        if (h->isCompound()) { m_cameraSchema = ICameraSchema(self, ".camera", policy); }
    }
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".childBnds")) {
        if (Abc::IBox3dProperty::matches(*h, kNoMatching)) {
            m_childBoundsProperty = Abc::IBox3dProperty(self, ".childBnds", policy);
        }
    }
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".arbGeomParams")) {
        if (h->isCompound()) { m_arbGeomParams = ICompoundProperty(self, ".arbGeomParams", policy); }
    }
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".userProperties")) {
        if (h->isCompound()) { m_userProperties = ICompoundProperty(self, ".userProperties", policy); }
    }
    // On an exception the light is reset before the error is handled, dropping properties that had
    // already been opened.
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

size_t ILightSchema::getNumSamples() const
{
    // The sources are not combined: child bounds with 5 samples and a camera with 8 give 5.
    if (m_childBoundsProperty) { return m_childBoundsProperty.getNumSamples(); }
    if (m_cameraSchema) { return m_cameraSchema.getNumSamples(); }
    return 0;
}

bool ILightSchema::isConstant() const
{
    if (m_childBoundsProperty) { return m_childBoundsProperty.isConstant(); }
    if (m_cameraSchema) { return m_cameraSchema.isConstant(); }
    // With neither source there is nothing that could change over time.
    return true;
}

AbcA::TimeSamplingPtr ILightSchema::getTimeSampling() const
{
    if (m_childBoundsProperty) { return m_childBoundsProperty.getTimeSampling(); }
    if (m_cameraSchema) { return m_cameraSchema.getTimeSampling(); }
    return AbcA::TimeSamplingPtr();
}

void ILightSchema::reset()
{
    m_cameraSchema.reset();
    m_childBoundsProperty.reset();
    m_arbGeomParams.reset();
    m_userProperties.reset();
    Abc::ISchema<LightSchemaInfo>::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
