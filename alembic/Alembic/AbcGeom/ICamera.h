#ifndef ALEMBIC_ABCGEOM_ICAMERA_H
#define ALEMBIC_ABCGEOM_ICAMERA_H

// Reader of the camera schema: ".core" (sixteen float64 values) and the
// film-back ops and channels.

#include <Alembic/AbcGeom/CameraSample.h>
#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class ICameraSchema : public Abc::ISchema<CameraSchemaInfo>
{
public:
    typedef CameraSample sample_type;
    typedef ICameraSchema this_type;

    // Leaves the schema unopened: valid() is false, the sample count is 0 and the time sampling is
    // null.
    ICameraSchema() {}

    ICameraSchema(const ICompoundProperty &iParent, const std::string &iName,
                  const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument())
        : Abc::ISchema<CameraSchemaInfo>(iParent, iName, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    explicit ICameraSchema(const ICompoundProperty &iParent, const Argument &iArg0 = Argument(),
                           const Argument &iArg1 = Argument())
        : Abc::ISchema<CameraSchemaInfo>(iParent, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    size_t getNumSamples() const { return m_coreProperty ? m_coreProperty.getNumSamples() : 0; }
    bool isConstant() const;
    AbcA::TimeSamplingPtr getTimeSampling() const
    {
        return m_coreProperty ? m_coreProperty.getTimeSampling() : AbcA::TimeSamplingPtr();
    }

    void get(CameraSample &oSample, const ISampleSelector &iSS = ISampleSelector()) const;
    CameraSample getValue(const ISampleSelector &iSS = ISampleSelector()) const
    {
        CameraSample s;
        get(s, iSS);
        return s;
    }

    Abc::IBox3dProperty getChildBoundsProperty() const { return m_childBoundsProperty; }
    ICompoundProperty getArbGeomParams() const { return m_arbGeomParams; }
    ICompoundProperty getUserProperties() const { return m_userProperties; }

    void reset();
    bool valid() const { return Abc::ISchema<CameraSchemaInfo>::valid() && m_coreProperty.valid(); }

private:
    void init(const Argument &iArg0, const Argument &iArg1);

    Abc::IScalarProperty m_coreProperty;
    // At most one of this and m_channelsArray is opened, depending on how the channels were
    // stored.
    Abc::IScalarProperty m_channelsScalar;
    Abc::IArrayProperty m_channelsArray;
    Abc::IBox3dProperty m_childBoundsProperty;
    ICompoundProperty m_arbGeomParams;
    ICompoundProperty m_userProperties;
    // Types and hints come from the first stored sample. get() copies this list and sets the
    // values in the copy, so the ops here keep their default channels.
    std::vector<FilmBackXformOp> m_ops;
    // Sum of the channel counts of m_ops, and so the number of values one channel sample must
    // hold.
    size_t m_numChannels = 0;
};

typedef Abc::ISchemaObject<ICameraSchema> ICamera;
typedef Util::shared_ptr<ICamera> ICameraPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
