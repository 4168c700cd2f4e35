#ifndef ALEMBIC_ABCGEOM_OGEOMBASE_H
#define ALEMBIC_ABCGEOM_OGEOMBASE_H

// The writer half of the geometry base: ".selfBnds" (made by each schema
// at its first sample), and ".childBnds", ".arbGeomParams" and
// ".userProperties", made when first asked for.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

template <class INFO>
class OGeomBaseSchema : public Abc::OSchema<INFO>
{
public:
    typedef INFO info_type;

    OGeomBaseSchema() {}

    OGeomBaseSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                    const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument(),
                    const Argument &iArg2 = Argument(), const Argument &iArg3 = Argument())
        : Abc::OSchema<INFO>(iParent, iName, iArg0, iArg1, iArg2, iArg3)
    {}

    virtual ~OGeomBaseSchema() {}

    // The bounds of this object and its descendants, with the self bounds'
    // time sampling; samples already written by the schema are padded with
    // empty boxes.
    Abc::OBox3dProperty getChildBoundsProperty()
    {
        if (!m_childBoundsProperty && this->valid()) {
            const uint32_t ts = boundsTimeSamplingIndex();
            m_childBoundsProperty = Abc::OBox3dProperty(OCompoundProperty(*this), ".childBnds", ts);
            const size_t n = m_selfBoundsProperty ? m_selfBoundsProperty.getNumSamples() : 0;
            const Abc::Box3d empty;
            for (size_t i = 0; i < n; ++i) { m_childBoundsProperty.set(empty); }
        }
        return m_childBoundsProperty;
    }

    OCompoundProperty getArbGeomParams()
    {
        if (!m_arbGeomParams && this->valid()) {
            m_arbGeomParams = OCompoundProperty(OCompoundProperty(*this), ".arbGeomParams");
        }
        return m_arbGeomParams;
    }

    OCompoundProperty getUserProperties()
    {
        if (!m_userProperties && this->valid()) {
            m_userProperties = OCompoundProperty(OCompoundProperty(*this), ".userProperties");
        }
        return m_userProperties;
    }

    void reset()
    {
        m_selfBoundsProperty.reset();
        m_childBoundsProperty.reset();
        m_arbGeomParams.reset();
        m_userProperties.reset();
        Abc::OSchema<INFO>::reset();
    }

protected:
    void createSelfBoundsProperty(uint32_t iTsIndex, size_t iNumSamples)
    {
        m_selfBoundsProperty = Abc::OBox3dProperty(OCompoundProperty(*this), ".selfBnds", iTsIndex);
        const Abc::Box3d empty;
        for (size_t i = 0; i < iNumSamples; ++i) { m_selfBoundsProperty.set(empty); }
    }

    // Time sampling index the schema writes its samples with; subclasses
    // that know it (from their positions) override.
    virtual uint32_t boundsTimeSamplingIndex() const { return m_timeSamplingIndex; }

    uint32_t m_timeSamplingIndex = 0;
    Abc::OBox3dProperty m_selfBoundsProperty;
    Abc::OBox3dProperty m_childBoundsProperty;
    OCompoundProperty m_arbGeomParams;
    OCompoundProperty m_userProperties;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
