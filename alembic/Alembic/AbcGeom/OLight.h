#ifndef ALEMBIC_ABCGEOM_OLIGHT_H
#define ALEMBIC_ABCGEOM_OLIGHT_H

// Writer of the light schema; its camera (".camera") is made by the first
// camera sample.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/OCamera.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class OLightSchema : public Abc::OSchema<LightSchemaInfo>
{
public:
    typedef OLightSchema this_type;

    OLightSchema() : m_timeSamplingIndex(0) {}

    OLightSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                 const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument(),
                 const Argument &iArg2 = Argument(), const Argument &iArg3 = Argument());

    void setCameraSample(const CameraSample &iSamp);

    AbcA::TimeSamplingPtr getTimeSampling() const;
    size_t getNumSamples() const;

    void setTimeSampling(uint32_t iIndex);
    void setTimeSampling(AbcA::TimeSamplingPtr iTime);

    Abc::OBox3dProperty getChildBoundsProperty();
    OCompoundProperty getArbGeomParams();
    OCompoundProperty getUserProperties();

    void reset();
    bool valid() const { return Abc::OSchema<LightSchemaInfo>::valid(); }

private:
    uint32_t m_timeSamplingIndex;
    // Released in the reverse of this order: the camera closes first.
    Abc::OBox3dProperty m_childBoundsProperty;
    OCompoundProperty m_userProperties;
    OCompoundProperty m_arbGeomParams;
    OCameraSchema m_cameraSchema;
};

typedef Abc::OSchemaObject<OLightSchema> OLight;
typedef Util::shared_ptr<OLight> OLightPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
