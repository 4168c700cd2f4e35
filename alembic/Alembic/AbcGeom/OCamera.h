#ifndef ALEMBIC_ABCGEOM_OCAMERA_H
#define ALEMBIC_ABCGEOM_OCAMERA_H

// Writer of the camera schema. The film-back ops are stored once, with the
// first sample; their channels with every sample, on time sampling 0.

#include <Alembic/AbcGeom/CameraSample.h>
#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class OCameraSchema : public Abc::OSchema<CameraSchemaInfo>
{
public:
    typedef CameraSample sample_type;
    typedef OCameraSchema this_type;

    OCameraSchema() : m_timeSamplingIndex(0), m_numSamples(0) {}

    OCameraSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                  const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument(),
                  const Argument &iArg2 = Argument(), const Argument &iArg3 = Argument());

    AbcA::TimeSamplingPtr getTimeSampling() const;
    size_t getNumSamples() const { return m_numSamples; }

    void set(const CameraSample &iSamp);
    void setFromPrevious();

    void setTimeSampling(uint32_t iIndex);
    void setTimeSampling(AbcA::TimeSamplingPtr iTime);

    Abc::OBox3dProperty getChildBoundsProperty();
    OCompoundProperty getArbGeomParams();
    OCompoundProperty getUserProperties();

    void reset();
    // The core property is made last in the constructor, so its presence shows that construction
    // went through.
    bool valid() const { return Abc::OSchema<CameraSchemaInfo>::valid() && m_coreProperty.valid(); }

private:
    uint32_t m_timeSamplingIndex;
    size_t m_numSamples;
    // Codes of the first sample, kept in memory so that set() can compare later samples without
    // reading anything back.
    std::vector<std::string> m_opCodes;
    Abc::OScalarProperty m_coreProperty;
    // At most one of this scalar and the array below is made, depending on the number of codes;
    // the channel pair works the same way.
    Abc::OScalarProperty m_opsProperty;
    Abc::OStringArrayProperty m_opsArray;
    Abc::OScalarProperty m_channelsScalar;
    Abc::ODoubleArrayProperty m_channelsArray;
    Abc::OBox3dProperty m_childBoundsProperty;
    OCompoundProperty m_arbGeomParams;
    OCompoundProperty m_userProperties;
};

typedef Abc::OSchemaObject<OCameraSchema> OCamera;
typedef Util::shared_ptr<OCamera> OCameraPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
