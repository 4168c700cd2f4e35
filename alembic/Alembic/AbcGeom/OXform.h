#ifndef ALEMBIC_ABCGEOM_OXFORM_H
#define ALEMBIC_ABCGEOM_OXFORM_H

// Writer of the transform schema. Every sample must have the op stack of
// the first one; ".animChans" (the channels that ever moved) is written
// when the last handle on the schema goes.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>
#include <Alembic/AbcGeom/XformSample.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class OXformSchema : public Abc::OSchema<XformSchemaInfo>
{
public:
    typedef XformSample sample_type;
    typedef OXformSchema this_type;

    OXformSchema() {}

    OXformSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                 const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument(),
                 const Argument &iArg2 = Argument(), const Argument &iArg3 = Argument());

    explicit OXformSchema(OCompoundProperty iParent, const Argument &iArg0 = Argument(),
                          const Argument &iArg1 = Argument(), const Argument &iArg2 = Argument());

    AbcA::TimeSamplingPtr getTimeSampling() const;
    size_t getNumSamples() const;

    void set(XformSample &ioSamp);
    void setFromPrevious();

    void setTimeSampling(uint32_t iIndex);
    void setTimeSampling(AbcA::TimeSamplingPtr iTime);

    Abc::OBox3dProperty getChildBoundsProperty();
    OCompoundProperty getArbGeomParams();
    OCompoundProperty getUserProperties();

    void reset();
    bool valid() const { return Abc::OSchema<XformSchemaInfo>::valid() && m_data.get() != nullptr; }

private:
    void init(const Argument &iArg0, const Argument &iArg1, const Argument &iArg2,
              const Argument &iArg3);

    class Data;
    Util::shared_ptr<Data> m_data;
};

typedef Abc::OSchemaObject<OXformSchema> OXform;
typedef Util::shared_ptr<OXform> OXformPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
