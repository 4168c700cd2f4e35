#ifndef ALEMBIC_ABCGEOM_OSUBD_H
#define ALEMBIC_ABCGEOM_OSUBD_H

// Writer of the subdivision surface schema. The integer rules are stored
// once a sample gives them a value, the scheme once it differs from
// "catmull-clark", creases, corners and holes once a sample has them;
// earlier samples are padded with the defaults.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/OFaceSet.h>
#include <Alembic/AbcGeom/OGeomBase.h>
#include <Alembic/AbcGeom/OGeomParam.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

#include <climits>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

// An integer rule no sample has set.
static const int32_t ABC_GEOM_SUBD_NULL_INT_VALUE = INT_MIN;

// After each completed set() or setFromPrevious(), the properties written by them hold
// m_numSamples samples. Code that adds a property must keep this true in set(), setFromPrevious(),
// setTimeSampling() and reset().
class OSubDSchema : public OGeomBaseSchema<SubDSchemaInfo>
{
public:
    // The data of one time step. The array samples point at the caller's memory and do not own it,
    // so the buffers have to stay alive until set() has returned.
    class Sample
    {
    public:
        typedef Sample this_type;

        Sample() { reset(); }

        // The topology and positions come first, features such as creases are optional.
        // Velocities, rules, scheme, bounds and UVs have no argument here and need their setters.
        Sample(const AbcA::ArraySample &iPositions, const Abc::Int32ArraySample &iFaceIndices,
               const Abc::Int32ArraySample &iFaceCounts,
               const Abc::Int32ArraySample &iCreaseIndices = Abc::Int32ArraySample(),
               const Abc::Int32ArraySample &iCreaseLengths = Abc::Int32ArraySample(),
               const Abc::FloatArraySample &iCreaseSharpnesses = Abc::FloatArraySample(),
               const Abc::Int32ArraySample &iCornerIndices = Abc::Int32ArraySample(),
               const Abc::FloatArraySample &iCornerSharpnesses = Abc::FloatArraySample(),
               const Abc::Int32ArraySample &iHoles = Abc::Int32ArraySample())
        {
            // Gives the members without an argument their defaults. The three integer rules would
            // otherwise hold indeterminate values, which set() would take for real ones.
            reset();
            // Positions arrive as an untyped array sample and are viewed as points here, so data
            // declared as vectors can be passed too.
            m_positions = AsTypedSample<P3fTPTraits>(iPositions);
            m_faceIndices = iFaceIndices;
            m_faceCounts = iFaceCounts;
            m_creaseIndices = iCreaseIndices;
            m_creaseLengths = iCreaseLengths;
            m_creaseSharpnesses = iCreaseSharpnesses;
            m_cornerIndices = iCornerIndices;
            m_cornerSharpnesses = iCornerSharpnesses;
            m_holes = iHoles;
        }

        const Abc::P3fArraySample &getPositions() const { return m_positions; }
        void setPositions(const AbcA::ArraySample &iSmp) { m_positions = AsTypedSample<P3fTPTraits>(iSmp); }

        const Abc::V3fArraySample &getVelocities() const { return m_velocities; }
        void setVelocities(const AbcA::ArraySample &iSmp) { m_velocities = AsTypedSample<V3fTPTraits>(iSmp); }

        const Abc::Int32ArraySample &getFaceIndices() const { return m_faceIndices; }
        void setFaceIndices(const Abc::Int32ArraySample &iSmp) { m_faceIndices = iSmp; }

        const Abc::Int32ArraySample &getFaceCounts() const { return m_faceCounts; }
        void setFaceCounts(const Abc::Int32ArraySample &iSmp) { m_faceCounts = iSmp; }

        // Returns ABC_GEOM_SUBD_NULL_INT_VALUE while no value has been set; the same holds for the
        // two rules below.
        int32_t getFaceVaryingInterpolateBoundary() const { return m_faceVaryingInterpolateBoundary; }
        void setFaceVaryingInterpolateBoundary(int32_t i) { m_faceVaryingInterpolateBoundary = i; }

        int32_t getFaceVaryingPropagateCorners() const { return m_faceVaryingPropagateCorners; }
        void setFaceVaryingPropagateCorners(int32_t i) { m_faceVaryingPropagateCorners = i; }

        int32_t getInterpolateBoundary() const { return m_interpolateBoundary; }
        void setInterpolateBoundary(int32_t i) { m_interpolateBoundary = i; }

        const Abc::Int32ArraySample &getCreaseIndices() const { return m_creaseIndices; }
        void setCreaseIndices(const Abc::Int32ArraySample &iSmp) { m_creaseIndices = iSmp; }

        const Abc::Int32ArraySample &getCreaseLengths() const { return m_creaseLengths; }
        void setCreaseLengths(const Abc::Int32ArraySample &iSmp) { m_creaseLengths = iSmp; }

        const Abc::FloatArraySample &getCreaseSharpnesses() const { return m_creaseSharpnesses; }
        void setCreaseSharpnesses(const Abc::FloatArraySample &iSmp) { m_creaseSharpnesses = iSmp; }

        // Leaves the sharpnesses as they are, so a Sample that is reused still carries those of an
        // earlier call unless reset() came between.
        void setCreases(const Abc::Int32ArraySample &iIndices, const Abc::Int32ArraySample &iLengths)
        {
            m_creaseIndices = iIndices;
            m_creaseLengths = iLengths;
        }
        // Lengths cut the index list into creases, with one sharpness per crease. Indices 0 1 2 5
        // 6 with lengths 3 2 describe the creases 0-1-2 and 5-6, and go with two sharpnesses.
        void setCreases(const Abc::Int32ArraySample &iIndices, const Abc::Int32ArraySample &iLengths,
                        const Abc::FloatArraySample &iSharpnesses)
        {
            setCreases(iIndices, iLengths);
            m_creaseSharpnesses = iSharpnesses;
        }

        const Abc::Int32ArraySample &getCornerIndices() const { return m_cornerIndices; }
        void setCornerIndices(const Abc::Int32ArraySample &iSmp) { m_cornerIndices = iSmp; }

        const Abc::FloatArraySample &getCornerSharpnesses() const { return m_cornerSharpnesses; }
        void setCornerSharpnesses(const Abc::FloatArraySample &iSmp) { m_cornerSharpnesses = iSmp; }

        // The two arrays run in parallel: indices 0 4 with sharpnesses 10 2 make vertex 0 sharper
        // than vertex 4.
        void setCorners(const Abc::Int32ArraySample &iIndices, const Abc::FloatArraySample &iSharpnesses)
        {
            m_cornerIndices = iIndices;
            m_cornerSharpnesses = iSharpnesses;
        }

        const Abc::Int32ArraySample &getHoles() const { return m_holes; }
        // Lists the faces that are holes, by face number.
        void setHoles(const Abc::Int32ArraySample &iSmp) { m_holes = iSmp; }

        std::string getSubdivisionScheme() const { return m_subdScheme; }
        // Any string other than "catmull-clark" makes set() create the scheme property.
        void setSubdivisionScheme(const std::string &iScheme) { m_subdScheme = iScheme; }

        const Abc::Box3d &getSelfBounds() const { return m_selfBounds; }
        // Leaving the box empty asks set() to work the bounds out from the positions, or to repeat
        // the previous ones if there are none. A box given here is stored as it is, without
        // comparing it to the positions.
        void setSelfBounds(const Abc::Box3d &iBnds) { m_selfBounds = iBnds; }

        const OV2fGeomParam::Sample &getUVs() const { return m_uvs; }
        void setUVs(const OV2fGeomParam::Sample &iUVs) { m_uvs = iUVs; }

        // Brings a Sample back to "nothing given", which is useful when one object serves many
        // time steps. A rule of 1 written by the first sample and then reset is not lost: set()
        // sees the null value and repeats the 1.
        void reset()
        {
            m_positions = Abc::P3fArraySample();
            m_velocities = Abc::V3fArraySample();
            m_faceIndices = Abc::Int32ArraySample();
            m_faceCounts = Abc::Int32ArraySample();
            m_faceVaryingInterpolateBoundary = ABC_GEOM_SUBD_NULL_INT_VALUE;
            m_faceVaryingPropagateCorners = ABC_GEOM_SUBD_NULL_INT_VALUE;
            m_interpolateBoundary = ABC_GEOM_SUBD_NULL_INT_VALUE;
            m_creaseIndices = Abc::Int32ArraySample();
            m_creaseLengths = Abc::Int32ArraySample();
            m_creaseSharpnesses = Abc::FloatArraySample();
            m_cornerIndices = Abc::Int32ArraySample();
            m_cornerSharpnesses = Abc::FloatArraySample();
            m_holes = Abc::Int32ArraySample();
            // Must match the string compared in OSubDSchema::set(); with another default, samples
            // that never chose a scheme would cause the property to be created.
            m_subdScheme = "catmull-clark";
            m_selfBounds.makeEmpty();
            m_uvs.reset();
        }

    protected:
        Abc::P3fArraySample m_positions;
        Abc::V3fArraySample m_velocities;
        Abc::Int32ArraySample m_faceIndices;
        Abc::Int32ArraySample m_faceCounts;
        // Plain integers without initialisers: they get their values from reset(), which both
        // constructors call.
        int32_t m_faceVaryingInterpolateBoundary;
        int32_t m_faceVaryingPropagateCorners;
        int32_t m_interpolateBoundary;
        Abc::Int32ArraySample m_creaseIndices;
        Abc::Int32ArraySample m_creaseLengths;
        Abc::FloatArraySample m_creaseSharpnesses;
        Abc::Int32ArraySample m_cornerIndices;
        Abc::FloatArraySample m_cornerSharpnesses;
        Abc::Int32ArraySample m_holes;
        std::string m_subdScheme;
        Abc::Box3d m_selfBounds;
        OV2fGeomParam::Sample m_uvs;
    };

    typedef OSubDSchema this_type;

    // An empty handle. The property members start out empty by themselves; the counter has to be
    // set explicitly.
    OSubDSchema() : m_numSamples(0) {}

    OSubDSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument(),
                const Argument &iArg2 = Argument(), const Argument &iArg3 = Argument());

    AbcA::TimeSamplingPtr getTimeSampling() const;
    // Counts calls of set() and setFromPrevious() alike, not just samples with new data.
    size_t getNumSamples() const { return m_numSamples; }

    void set(const Sample &iSamp);
    // Needs at least one earlier set(), as there is otherwise nothing to repeat.
    void setFromPrevious();

    void setTimeSampling(uint32_t iIndex);
    void setTimeSampling(AbcA::TimeSamplingPtr iTime);

    void setUVSourceName(const std::string &iName) { m_uvSourceName = iName; }
    // Empty until a sample with UVs has been set.
    OV2fGeomParam getUVsParam() const { return m_uvsParam; }

    OFaceSet createFaceSet(const std::string &iFaceSetName);
    void getFaceSetNames(std::vector<std::string> &oFaceSetNames) const;
    OFaceSet getFaceSet(const std::string &iFaceSetName) const;
    bool hasFaceSet(const std::string &iFaceSetName) const;

    void reset();
    // Positions stand for the whole set of properties made by the constructor, because a failure
    // there resets them together.
    bool valid() const { return OGeomBaseSchema<SubDSchemaInfo>::valid() && m_positionsProperty.valid(); }

private:
    void setIntRule(Abc::OInt32Property &ioProp, const char *iName, int32_t iValue);
    // This template and the next are defined in the source file, so they can be used only from
    // there.
    template <class PROP>
    void ensureArray(PROP &ioProp, const char *iName);
    template <class PROP, class SAMP>
    void setOptionalArray(PROP &ioProp, const char *iName, const SAMP &iSamp);

    // The first three exist from construction on. The remaining handles down to the UV parameter
    // stay empty until a sample needs them and have to be tested before use.
    Abc::OP3fArrayProperty m_positionsProperty;
    Abc::OInt32ArrayProperty m_faceIndicesProperty;
    Abc::OInt32ArrayProperty m_faceCountsProperty;
    Abc::OInt32Property m_faceVaryingInterpolateBoundaryProperty;
    Abc::OInt32Property m_faceVaryingPropagateCornersProperty;
    Abc::OInt32Property m_interpolateBoundaryProperty;
    Abc::OInt32ArrayProperty m_creaseIndicesProperty;
    Abc::OInt32ArrayProperty m_creaseLengthsProperty;
    Abc::OFloatArrayProperty m_creaseSharpnessesProperty;
    Abc::OInt32ArrayProperty m_cornerIndicesProperty;
    Abc::OFloatArrayProperty m_cornerSharpnessesProperty;
    Abc::OInt32ArrayProperty m_holesProperty;
    Abc::OStringProperty m_subdSchemeProperty;
    Abc::OV3fArrayProperty m_velocitiesProperty;
    OV2fGeomParam m_uvsParam;
    std::string m_uvSourceName;
    // Holds a handle to each face set created through this schema, which is also how duplicate
    // names are detected.
    std::map<std::string, OFaceSet> m_faceSets;
    // During set() this is the number of samples before the current one, and so the number of
    // padding samples a new property needs.
    size_t m_numSamples;
};

// The object that carries the schema; callers reach the methods above through its getSchema().
typedef Abc::OSchemaObject<OSubDSchema> OSubD;
typedef Util::shared_ptr<OSubD> OSubDPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
