#ifndef ALEMBIC_ABCGEOM_ISUBD_H
#define ALEMBIC_ABCGEOM_ISUBD_H

// Reader of the subdivision surface schema: the mesh topology plus the
// scheme, boundary rules, creases, corners and holes. Optional integer
// rules read 0 and the scheme "catmull-clark" when absent.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/IFaceSet.h>
#include <Alembic/AbcGeom/IGeomBase.h>
#include <Alembic/AbcGeom/IGeomParam.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class ISubDSchema : public IGeomBaseSchema<SubDSchemaInfo>
{
public:
    class Sample
    {
    public:
        typedef Sample this_type;

        // The integers have no initial value of their own, so a new Sample must go through reset()
        // before its getters mean anything.
        Sample() { reset(); }

        Abc::P3fArraySamplePtr getPositions() const { return m_positions; }
        Abc::V3fArraySamplePtr getVelocities() const { return m_velocities; }
        Abc::Int32ArraySamplePtr getFaceIndices() const { return m_faceIndices; }
        Abc::Int32ArraySamplePtr getFaceCounts() const { return m_faceCounts; }
        // A value of 0 can mean either a stored 0 or no stored rule. To tell them apart, test the
        // matching property handle of the schema.
        int32_t getFaceVaryingInterpolateBoundary() const { return m_faceVaryingInterpolateBoundary; }
        int32_t getFaceVaryingPropagateCorners() const { return m_faceVaryingPropagateCorners; }
        int32_t getInterpolateBoundary() const { return m_interpolateBoundary; }
        // Null when the surface has no crease data. The three crease arrays are read
        // independently, so check each pointer before use.
        Abc::Int32ArraySamplePtr getCreaseIndices() const { return m_creaseIndices; }
        // Splits the flat crease indices into creases: lengths of 3 and 2 take the first three
        // indices for one crease and the next two for another.
        Abc::Int32ArraySamplePtr getCreaseLengths() const { return m_creaseLengths; }
        Abc::FloatArraySamplePtr getCreaseSharpnesses() const { return m_creaseSharpnesses; }
        // Corner indices and corner sharpnesses belong together by position, and either pointer
        // can be null.
        Abc::Int32ArraySamplePtr getCornerIndices() const { return m_cornerIndices; }
        Abc::FloatArraySamplePtr getCornerSharpnesses() const { return m_cornerSharpnesses; }
        Abc::Int32ArraySamplePtr getHoles() const { return m_holes; }
        // Returns a copy, so it stays unchanged when the sample is reset or read again.
        std::string getSubdivisionScheme() const { return m_subdScheme; }
        Abc::Box3d getSelfBounds() const { return m_selfBounds; }

        // Creases, corners, holes and velocities do not count, so a sample that tests true may
        // still return null for them.
        bool valid() const { return m_positions && m_faceIndices && m_faceCounts; }
        explicit operator bool() const { return valid(); }

        // This is where the defaults live. get() calls it before reading and overwrites only the
        // fields whose property has samples, so a changed default here changes what callers see
        // for files without that property.
        void reset()
        {
            m_positions.reset();
            m_velocities.reset();
            m_faceIndices.reset();
            m_faceCounts.reset();
            m_faceVaryingInterpolateBoundary = 0;
            m_faceVaryingPropagateCorners = 0;
            m_interpolateBoundary = 0;
            m_creaseIndices.reset();
            m_creaseLengths.reset();
            m_creaseSharpnesses.reset();
            m_cornerIndices.reset();
            m_cornerSharpnesses.reset();
            m_holes.reset();
            m_subdScheme = "catmull-clark";
            // An empty box marks absent bounds, which differs from a box of zero size at the
            // origin.
            m_selfBounds.makeEmpty();
        }

    protected:
        // The outer class fills the fields straight from the properties, since there are no
        // setters.
        friend class ISubDSchema;
        Abc::P3fArraySamplePtr m_positions;
        Abc::V3fArraySamplePtr m_velocities;
        Abc::Int32ArraySamplePtr m_faceIndices;
        Abc::Int32ArraySamplePtr m_faceCounts;
        int32_t m_faceVaryingInterpolateBoundary;
        int32_t m_faceVaryingPropagateCorners;
        int32_t m_interpolateBoundary;
        Abc::Int32ArraySamplePtr m_creaseIndices;
        Abc::Int32ArraySamplePtr m_creaseLengths;
        Abc::FloatArraySamplePtr m_creaseSharpnesses;
        Abc::Int32ArraySamplePtr m_cornerIndices;
        Abc::FloatArraySamplePtr m_cornerSharpnesses;
        Abc::Int32ArraySamplePtr m_holes;
        std::string m_subdScheme;
        Abc::Box3d m_selfBounds;
    };

    typedef ISubDSchema this_type;

    // Leaves every handle unset; valid() is then false and get() returns a sample holding only
    // defaults.
    ISubDSchema() {}

    ISubDSchema(const ICompoundProperty &iParent, const std::string &iName,
                const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument())
        : IGeomBaseSchema<SubDSchemaInfo>(iParent, iName, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    explicit ISubDSchema(const ICompoundProperty &iParent, const Argument &iArg0 = Argument(),
                         const Argument &iArg1 = Argument())
        : IGeomBaseSchema<SubDSchemaInfo>(iParent, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    size_t getNumSamples() const;
    MeshTopologyVariance getTopologyVariance() const;
    // True only if the points, faces, rules and tags all stay the same, and also for an invalid
    // schema, which reports kConstantTopology.
    bool isConstant() const { return getTopologyVariance() == kConstantTopology; }
    AbcA::TimeSamplingPtr getTimeSampling() const;

    void get(Sample &oSample, const ISampleSelector &iSS = ISampleSelector()) const;
    // Starts from a fresh Sample on each call. In a loop, get() with a reused Sample avoids
    // building a new one.
    Sample getValue(const ISampleSelector &iSS = ISampleSelector()) const
    {
        Sample s;
        get(s, iSS);
        return s;
    }

    // Not copied into a Sample; the param may be unset, so test it before reading.
    IV2fGeomParam getUVsParam() const { return m_uvsParam; }

    // The handles returned from here on are copies. Resetting such a copy does not clear the
    // schema's own member.
    Abc::IInt32ArrayProperty getFaceCountsProperty() const { return m_faceCountsProperty; }
    Abc::IInt32ArrayProperty getFaceIndicesProperty() const { return m_faceIndicesProperty; }
    Abc::IP3fArrayProperty getPositionsProperty() const { return m_positionsProperty; }
    Abc::IV3fArrayProperty getVelocitiesProperty() const { return m_velocitiesProperty; }
    Abc::IInt32Property getFaceVaryingInterpolateBoundaryProperty() const
    {
        return m_faceVaryingInterpolateBoundaryProperty;
    }
    Abc::IInt32Property getFaceVaryingPropagateCornersProperty() const
    {
        return m_faceVaryingPropagateCornersProperty;
    }
    Abc::IInt32Property getInterpolateBoundaryProperty() const { return m_interpolateBoundaryProperty; }
    Abc::IInt32ArrayProperty getCreaseIndicesProperty() const { return m_creaseIndicesProperty; }
    Abc::IInt32ArrayProperty getCreaseLengthsProperty() const { return m_creaseLengthsProperty; }
    Abc::IFloatArrayProperty getCreaseSharpnessesProperty() const { return m_creaseSharpnessesProperty; }
    Abc::IInt32ArrayProperty getCornerIndicesProperty() const { return m_cornerIndicesProperty; }
    Abc::IFloatArrayProperty getCornerSharpnessesProperty() const { return m_cornerSharpnessesProperty; }
    Abc::IInt32ArrayProperty getHolesProperty() const { return m_holesProperty; }
    Abc::IStringProperty getSubdivisionSchemeProperty() const { return m_subdSchemeProperty; }

    void getFaceSetNames(std::vector<std::string> &oFaceSetNames) const;
    // An unknown name throws under the throw policy and gives an empty IFaceSet under the others;
    // hasFaceSet() allows asking beforehand.
    IFaceSet getFaceSet(const std::string &iFaceSetName) const;
    bool hasFaceSet(const std::string &iFaceSetName) const;

    void reset();
    // Needs the base schema, positions, face indices and face counts; the reading methods return
    // early without them.
    bool valid() const;

private:
    void init(const Argument &iArg0, const Argument &iArg1);

    // Adding a property means touching init(), reset() and get(), and getTopologyVariance() too if
    // it affects the surface's structure.
    Abc::IP3fArrayProperty m_positionsProperty;
    Abc::IV3fArrayProperty m_velocitiesProperty;
    Abc::IInt32ArrayProperty m_faceIndicesProperty;
    Abc::IInt32ArrayProperty m_faceCountsProperty;
    Abc::IInt32Property m_faceVaryingInterpolateBoundaryProperty;
    Abc::IInt32Property m_faceVaryingPropagateCornersProperty;
    Abc::IInt32Property m_interpolateBoundaryProperty;
    Abc::IInt32ArrayProperty m_creaseIndicesProperty;
    Abc::IInt32ArrayProperty m_creaseLengthsProperty;
    Abc::IFloatArrayProperty m_creaseSharpnessesProperty;
    Abc::IInt32ArrayProperty m_cornerIndicesProperty;
    Abc::IFloatArrayProperty m_cornerSharpnessesProperty;
    Abc::IInt32ArrayProperty m_holesProperty;
    Abc::IStringProperty m_subdSchemeProperty;
    IV2fGeomParam m_uvsParam;
};

typedef Abc::ISchemaObject<ISubDSchema> ISubD;
typedef Util::shared_ptr<ISubD> ISubDPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
