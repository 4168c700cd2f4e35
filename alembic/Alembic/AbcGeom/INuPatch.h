#ifndef ALEMBIC_ABCGEOM_INUPATCH_H
#define ALEMBIC_ABCGEOM_INUPATCH_H

// Reader of the NURBS patch schema: enough to recognise a patch, take its
// bounds and control points, and skip it. Trim curves are not read.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/IGeomBase.h>
#include <Alembic/AbcGeom/IGeomParam.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class INuPatchSchema : public IGeomBaseSchema<NuPatchSchemaInfo>
{
public:
    class Sample
    {
    public:
        // The integer members have no initialisers, so without this call a new sample would hold
        // indeterminate counts and orders.
        Sample() { reset(); }

        Abc::P3fArraySamplePtr getPositions() const { return m_positions; }
        // Counts and orders are 0 when the patch does not store them, so test for 0 before using
        // them as dimensions.
        int32_t getNumU() const { return m_numU; }
        int32_t getNumV() const { return m_numV; }
        int32_t getUOrder() const { return m_uOrder; }
        int32_t getVOrder() const { return m_vOrder; }
        // By the usual NURBS rule, 4 control points of order 4 in one direction go with 8 knots.
        // The stored array is passed on as it is, and is null when absent.
        Abc::FloatArraySamplePtr getUKnot() const { return m_uKnot; }
        Abc::FloatArraySamplePtr getVKnot() const { return m_vKnot; }
        // Null when no weights are stored, which is separate from an array of length zero.
        Abc::FloatArraySamplePtr getPositionWeights() const { return m_positionWeights; }
        Abc::Box3d getSelfBounds() const { return m_selfBounds; }

        // Control points alone decide; a valid sample can still lack knots, weights or bounds.
        bool valid() const { return m_positions.get() != nullptr; }
        explicit operator bool() const { return valid(); }

        void reset()
        {
            m_positions.reset();
            m_numU = m_numV = m_uOrder = m_vOrder = 0;
            m_uKnot.reset();
            m_vKnot.reset();
            m_positionWeights.reset();
            m_selfBounds.makeEmpty();
        }

    protected:
        friend class INuPatchSchema;
        Abc::P3fArraySamplePtr m_positions;
        int32_t m_numU, m_numV, m_uOrder, m_vOrder;
        Abc::FloatArraySamplePtr m_uKnot, m_vKnot, m_positionWeights;
        Abc::Box3d m_selfBounds;
    };

    typedef INuPatchSchema this_type;

    INuPatchSchema() {}

    INuPatchSchema(const ICompoundProperty &iParent, const std::string &iName,
                   const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument())
        : IGeomBaseSchema<NuPatchSchemaInfo>(iParent, iName, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    explicit INuPatchSchema(const ICompoundProperty &iParent, const Argument &iArg0 = Argument(),
                            const Argument &iArg1 = Argument())
        : IGeomBaseSchema<NuPatchSchemaInfo>(iParent, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    // An unopened schema reports 0 samples, and the two methods below likewise answer without
    // touching an unset property.
    size_t getNumSamples() const { return m_positionsProperty ? m_positionsProperty.getNumSamples() : 0; }
    AbcA::TimeSamplingPtr getTimeSampling() const
    {
        return m_positionsProperty ? m_positionsProperty.getTimeSampling() : AbcA::TimeSamplingPtr();
    }
    // Knots, weights or bounds that vary over fixed control points are not noticed here.
    bool isConstant() const { return !m_positionsProperty || m_positionsProperty.isConstant(); }

    void get(Sample &oSample, const ISampleSelector &iSS = ISampleSelector()) const;
    Sample getValue(const ISampleSelector &iSS = ISampleSelector()) const
    {
        Sample s;
        get(s, iSS);
        return s;
    }

    Abc::IP3fArrayProperty getPositionsProperty() const { return m_positionsProperty; }
    // Opened by init() but not read by get(); use getIndexed() or getExpanded() on the result to
    // obtain values.
    IV2fGeomParam getUVsParam() const { return m_uvsParam; }
    IN3fGeomParam getNormalsParam() const { return m_normalsParam; }

    void reset();
    // Adds the control points to the base condition, which get() needs before it reads them
    // unconditionally.
    bool valid() const { return IGeomBaseSchema<NuPatchSchemaInfo>::valid() && m_positionsProperty.valid(); }

private:
    void init(const Argument &iArg0, const Argument &iArg1);

    Abc::IP3fArrayProperty m_positionsProperty;
    // Single integers per sample, copied by value into Sample, whereas the array properties below
    // are handed over as shared pointers.
    Abc::IInt32Property m_numUProperty, m_numVProperty, m_uOrderProperty, m_vOrderProperty;
    Abc::IFloatArrayProperty m_uKnotProperty, m_vKnotProperty, m_positionWeightsProperty;
    IV2fGeomParam m_uvsParam;
    IN3fGeomParam m_normalsParam;
};

typedef Abc::ISchemaObject<INuPatchSchema> INuPatch;
typedef Util::shared_ptr<INuPatch> INuPatchPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
