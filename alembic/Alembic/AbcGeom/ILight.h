#ifndef ALEMBIC_ABCGEOM_ILIGHT_H
#define ALEMBIC_ABCGEOM_ILIGHT_H

// Reader of the light schema: an optional camera (".camera") for the
// light's projection, child bounds, and the light's parameters in
// ".arbGeomParams" and ".userProperties".

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/ICamera.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class ILightSchema : public Abc::ISchema<LightSchemaInfo>
{
public:
    typedef ILightSchema this_type;

    ILightSchema() {}

    ILightSchema(const ICompoundProperty &iParent, const std::string &iName,
                 const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument())
        : Abc::ISchema<LightSchemaInfo>(iParent, iName, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    explicit ILightSchema(const ICompoundProperty &iParent, const Argument &iArg0 = Argument(),
                          const Argument &iArg1 = Argument())
        : Abc::ISchema<LightSchemaInfo>(iParent, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    // Those of ".childBnds" when present, else of the camera.
    size_t getNumSamples() const;
    bool isConstant() const;
    AbcA::TimeSamplingPtr getTimeSampling() const;

    // Tests false for a light stored without a camera, so check it before asking for samples.
    ICameraSchema getCameraSchema() const { return m_cameraSchema; }

    Abc::IBox3dProperty getChildBoundsProperty() const { return m_childBoundsProperty; }
    ICompoundProperty getArbGeomParams() const { return m_arbGeomParams; }
    ICompoundProperty getUserProperties() const { return m_userProperties; }

    void reset();
    // Optional parts are not considered: a light with no camera, bounds or parameters is still
    // valid.
    bool valid() const { return Abc::ISchema<LightSchemaInfo>::valid(); }

private:
    void init(const Argument &iArg0, const Argument &iArg1);

    // These four stay unset unless init() finds a fitting property, and reset() clears them again.
    ICameraSchema m_cameraSchema;
    Abc::IBox3dProperty m_childBoundsProperty;
    ICompoundProperty m_arbGeomParams;
    ICompoundProperty m_userProperties;
};

// Wraps the schema as an object in the archive hierarchy; the schema itself is reached through
// getSchema().
typedef Abc::ISchemaObject<ILightSchema> ILight;
typedef Util::shared_ptr<ILight> ILightPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
