#ifndef ALEMBIC_ABCGEOM_IXFORM_H
#define ALEMBIC_ABCGEOM_IXFORM_H

// Reader of the transform schema (".xform"): the op stack from ".ops", the
// channel values from ".vals", inheritance from ".inherits".

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>
#include <Alembic/AbcGeom/XformSample.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class IXformSchema : public Abc::ISchema<XformSchemaInfo>
{
public:
    typedef XformSample sample_type;
    typedef IXformSchema this_type;

    IXformSchema() { resetState(); }

    IXformSchema(const ICompoundProperty &iParent, const std::string &iName,
                 const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument());

    explicit IXformSchema(const ICompoundProperty &iParent, const Argument &iArg0 = Argument(),
                          const Argument &iArg1 = Argument());

    // Of ".inherits" (or ".vals" when a foreign writer left it out).
    AbcA::TimeSamplingPtr getTimeSampling() const;
    size_t getNumSamples() const;

    bool isConstant() const { return m_isConstant; }
    // No channel ever leaves its op's default value.
    bool isConstantIdentity() const { return m_isConstantIdentity; }

    size_t getNumOps() const { return m_ops.size(); }

    // Throws (or, with a non-throwing policy, returns the identity sample)
    // when the sample's channels cannot be read.
    void get(XformSample &oSamp, const ISampleSelector &iSS = ISampleSelector()) const;
    XformSample getValue(const ISampleSelector &iSS = ISampleSelector()) const;

    bool getInheritsXforms(const ISampleSelector &iSS = ISampleSelector()) const;

    Abc::IBox3dProperty getChildBoundsProperty() const { return m_childBoundsProperty; }
    ICompoundProperty getArbGeomParams() const { return m_arbGeomParams; }
    ICompoundProperty getUserProperties() const { return m_userProperties; }

    void reset();
    bool valid() const { return Abc::ISchema<XformSchemaInfo>::valid(); }

private:
    void init(const Argument &iArg0, const Argument &iArg1);
    void resetState();
    // The channel values of one sample, exactly as many as the ops need.
    void readChannels(std::vector<double> &oVals, const ISampleSelector &iSS) const;

    Abc::IBoolProperty m_inheritsProperty;
    Abc::IScalarProperty m_valsScalar;
    Abc::IArrayProperty m_valsArray;
    Abc::IBox3dProperty m_childBoundsProperty;
    ICompoundProperty m_arbGeomParams;
    ICompoundProperty m_userProperties;

    std::vector<XformOp> m_ops;
    size_t m_numChannels;
    bool m_isConstant;
    bool m_isConstantIdentity;
};

typedef Abc::ISchemaObject<IXformSchema> IXform;
typedef Util::shared_ptr<IXform> IXformPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
