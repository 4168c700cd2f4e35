#ifndef ALEMBIC_ABCGEOM_IPOINTS_H
#define ALEMBIC_ABCGEOM_IPOINTS_H

// Reader of the points schema: positions, stable ids, optional velocities
// and widths. The point count may change from sample to sample.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/IGeomBase.h>
#include <Alembic/AbcGeom/IGeomParam.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class IPointsSchema : public IGeomBaseSchema<PointsSchemaInfo>
{
public:
    class Sample
    {
    public:
        typedef Sample this_type;

        Sample() { reset(); }

        Abc::P3fArraySamplePtr getPositions() const { return m_positions; }
        Abc::UInt64ArraySamplePtr getIds() const { return m_ids; }
        Abc::V3fArraySamplePtr getVelocities() const { return m_velocities; }
        Abc::Box3d getSelfBounds() const { return m_selfBounds; }

        // Needs both arrays, so a read that found no ids gives a sample that tests false here even
        // though its positions are set.
        bool valid() const { return m_positions && m_ids; }
        explicit operator bool() const { return valid(); }

        void reset()
        {
            m_positions.reset();
            m_ids.reset();
            m_velocities.reset();
            m_selfBounds.makeEmpty();
        }

    protected:
        // get() writes the fields directly; other callers have the getters and reset().
        friend class IPointsSchema;
        Abc::P3fArraySamplePtr m_positions;
        Abc::UInt64ArraySamplePtr m_ids;
        Abc::V3fArraySamplePtr m_velocities;
        Abc::Box3d m_selfBounds;
    };

    typedef IPointsSchema this_type;

    IPointsSchema() {}

    IPointsSchema(const ICompoundProperty &iParent, const std::string &iName,
                  const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument())
        : IGeomBaseSchema<PointsSchemaInfo>(iParent, iName, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    explicit IPointsSchema(const ICompoundProperty &iParent, const Argument &iArg0 = Argument(),
                           const Argument &iArg1 = Argument())
        : IGeomBaseSchema<PointsSchemaInfo>(iParent, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    // The larger of the positions' and the ids' sample counts.
    size_t getNumSamples() const
    {
        // Absent ids count as 0 samples. With 10 position samples and 1 ids sample the result is
        // 10.
        if (!m_positionsProperty) { return 0; }
        const size_t ids = m_idsProperty ? m_idsProperty.getNumSamples() : 0;
        return std::max(m_positionsProperty.getNumSamples(), ids);
    }
    // Velocities and widths play no part in the answer, and a schema without positions counts as
    // constant.
    bool isConstant() const
    {
        return !m_positionsProperty ||
               (m_positionsProperty.isConstant() && (!m_idsProperty || m_idsProperty.isConstant()));
    }
    // The pointer is null when there are no positions, so test it before use.
    AbcA::TimeSamplingPtr getTimeSampling() const
    {
        return m_positionsProperty ? m_positionsProperty.getTimeSampling() : AbcA::TimeSamplingPtr();
    }

    void get(Sample &oSample, const ISampleSelector &iSS = ISampleSelector()) const;
    Sample getValue(const ISampleSelector &iSS = ISampleSelector()) const
    {
        Sample s;
        get(s, iSS);
        return s;
    }

    Abc::IP3fArrayProperty getPositionsProperty() const { return m_positionsProperty; }
    Abc::IUInt64ArrayProperty getIdsProperty() const { return m_idsProperty; }
    Abc::IV3fArrayProperty getVelocitiesProperty() const { return m_velocitiesProperty; }
    IFloatGeomParam getWidthsParam() const { return m_widthsParam; }

    // A failure while init() opens properties leads here, so a handle added to init() must be
    // released here as well.
    void reset()
    {
        m_positionsProperty.reset();
        m_idsProperty.reset();
        m_velocitiesProperty.reset();
        m_widthsParam.reset();
        IGeomBaseSchema<PointsSchemaInfo>::reset();
    }

    // Adds the positions to the base check. init() has to ask the base class alone, because the
    // positions are not open yet when it starts.
    bool valid() const { return IGeomBaseSchema<PointsSchemaInfo>::valid() && m_positionsProperty.valid(); }

private:
    void init(const Argument &iArg0, const Argument &iArg1);

    Abc::IP3fArrayProperty m_positionsProperty;
    Abc::IUInt64ArrayProperty m_idsProperty;
    Abc::IV3fArrayProperty m_velocitiesProperty;
    IFloatGeomParam m_widthsParam;
};

typedef Abc::ISchemaObject<IPointsSchema> IPoints;
typedef Util::shared_ptr<IPoints> IPointsPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
