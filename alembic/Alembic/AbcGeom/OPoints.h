#ifndef ALEMBIC_ABCGEOM_OPOINTS_H
#define ALEMBIC_ABCGEOM_OPOINTS_H

// Writer of the points schema. Velocities and widths are made by the
// first sample that has them, earlier samples padded with empty ones.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/OGeomBase.h>
#include <Alembic/AbcGeom/OGeomParam.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class OPointsSchema : public OGeomBaseSchema<PointsSchemaInfo>
{
public:
    class Sample
    {
    public:
        typedef Sample this_type;

        Sample() { reset(); }

        // Bounds are not among the parameters, so they stay empty after reset() and are worked out
        // from iPos unless setSelfBounds() is called as well.
        Sample(const AbcA::ArraySample &iPos, const Abc::UInt64ArraySample &iId,
               const AbcA::ArraySample &iVelocities = Abc::V3fArraySample(),
               const OFloatGeomParam::Sample &iWidths = OFloatGeomParam::Sample())
        {
            reset();
            // Positions and velocities arrive as the general array type and are turned into the
            // point and vector types that the properties expect.
            m_positions = AsTypedSample<P3fTPTraits>(iPos);
            m_ids = iId;
            m_velocities = AsTypedSample<V3fTPTraits>(iVelocities);
            m_widths = iWidths;
        }

        const Abc::P3fArraySample &getPositions() const { return m_positions; }
        void setPositions(const AbcA::ArraySample &iSmp) { m_positions = AsTypedSample<P3fTPTraits>(iSmp); }

        const Abc::UInt64ArraySample &getIds() const { return m_ids; }
        void setIds(const Abc::UInt64ArraySample &iSmp) { m_ids = iSmp; }

        const Abc::V3fArraySample &getVelocities() const { return m_velocities; }
        void setVelocities(const AbcA::ArraySample &iSmp) { m_velocities = AsTypedSample<V3fTPTraits>(iSmp); }

        const OFloatGeomParam::Sample &getWidths() const { return m_widths; }
        void setWidths(const OFloatGeomParam::Sample &iWidths) { m_widths = iWidths; }

        const Abc::Box3d &getSelfBounds() const { return m_selfBounds; }
        void setSelfBounds(const Abc::Box3d &iBnds) { m_selfBounds = iBnds; }

        void reset()
        {
            m_positions = Abc::P3fArraySample();
            m_ids = Abc::UInt64ArraySample();
            m_velocities = Abc::V3fArraySample();
            m_widths.reset();
            m_selfBounds.makeEmpty();
        }

    protected:
        // The array samples refer to the caller's memory without owning it, so the arrays must
        // outlive the call to OPointsSchema::set().
        Abc::P3fArraySample m_positions;
        Abc::UInt64ArraySample m_ids;
        Abc::V3fArraySample m_velocities;
        OFloatGeomParam::Sample m_widths;
        // Empty means "not given"; see OPointsSchema::setSelfBounds().
        Abc::Box3d m_selfBounds;
    };

    typedef OPointsSchema this_type;

    OPointsSchema() : m_numSamples(0) {}

    OPointsSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                  const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument(),
                  const Argument &iArg2 = Argument(), const Argument &iArg3 = Argument());

    AbcA::TimeSamplingPtr getTimeSampling() const;
    size_t getNumSamples() const { return m_numSamples; }

    void set(const Sample &iSamp);
    void setFromPrevious();

    void setTimeSampling(uint32_t iIndex);
    void setTimeSampling(AbcA::TimeSamplingPtr iTime);

    // An empty parameter until some sample has brought widths.
    OFloatGeomParam getWidthsParam() const { return m_widthsParam; }

    void reset();
    // Positions stand for the properties made in the constructor. Velocities and widths are
    // optional, so their absence does not make the schema invalid.
    bool valid() const { return OGeomBaseSchema<PointsSchemaInfo>::valid() && m_positionsProperty.valid(); }

private:
    // As given, else from the positions, else those of the previous sample.
    void setSelfBounds(const Sample &iSamp);

    Abc::OP3fArrayProperty m_positionsProperty;
    Abc::OUInt64ArrayProperty m_idsProperty;
    Abc::OV3fArrayProperty m_velocitiesProperty;
    OFloatGeomParam m_widthsParam;
    // Goes up once per set() or setFromPrevious(), and doubles as the number of blank entries a
    // late property must start with.
    size_t m_numSamples;
};

typedef Abc::OSchemaObject<OPointsSchema> OPoints;
typedef Util::shared_ptr<OPoints> OPointsPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
