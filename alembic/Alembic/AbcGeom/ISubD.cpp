#include <Alembic/AbcGeom/ISubD.h>
#include <Alembic/AbcGeom/SchemaProperties.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

void ISubDSchema::init(const Argument &iArg0, const Argument &iArg1)
{
    // Asks the base class alone, because this class's valid() depends on properties that are
    // opened further down.
    if (!IGeomBaseSchema<SubDSchemaInfo>::valid()) { return; }
    Arguments args(getErrorHandlerPolicy());
    // The arguments are applied in turn over the schema's own policy, so one given in iArg1
    // overrides one in iArg0.
    iArg0.setInto(args);
    iArg1.setInto(args);
    const ErrorHandler::Policy policy = args.getErrorHandlerPolicy();
    ALEMBIC_ABC_SAFE_CALL_BEGIN("ISubDSchema::init()");
    // The schema is itself the compound that holds these properties, so a plain compound handle to
    // it serves as their parent.
    const ICompoundProperty self(*this);
    // The flag is true for just the three properties that valid() checks; those opened with false
    // may be left unset.
    m_positionsProperty = OpenSchemaProperty<Abc::IP3fArrayProperty>(self, "P", true, policy);
    m_faceIndicesProperty = OpenSchemaProperty<Abc::IInt32ArrayProperty>(self, ".faceIndices", true, policy);
    m_faceCountsProperty = OpenSchemaProperty<Abc::IInt32ArrayProperty>(self, ".faceCounts", true, policy);
    m_velocitiesProperty = OpenSchemaProperty<Abc::IV3fArrayProperty>(self, ".velocities", false, policy);
    m_faceVaryingInterpolateBoundaryProperty =
        OpenSchemaProperty<Abc::IInt32Property>(self, ".faceVaryingInterpolateBoundary", false, policy);
    m_faceVaryingPropagateCornersProperty =
        OpenSchemaProperty<Abc::IInt32Property>(self, ".faceVaryingPropagateCorners", false, policy);
    m_interpolateBoundaryProperty =
        OpenSchemaProperty<Abc::IInt32Property>(self, ".interpolateBoundary", false, policy);
    m_creaseIndicesProperty = OpenSchemaProperty<Abc::IInt32ArrayProperty>(self, ".creaseIndices", false, policy);
    m_creaseLengthsProperty = OpenSchemaProperty<Abc::IInt32ArrayProperty>(self, ".creaseLengths", false, policy);
    m_creaseSharpnessesProperty =
        OpenSchemaProperty<Abc::IFloatArrayProperty>(self, ".creaseSharpnesses", false, policy);
    m_cornerIndicesProperty = OpenSchemaProperty<Abc::IInt32ArrayProperty>(self, ".cornerIndices", false, policy);
    m_cornerSharpnessesProperty =
        OpenSchemaProperty<Abc::IFloatArrayProperty>(self, ".cornerSharpnesses", false, policy);
    m_holesProperty = OpenSchemaProperty<Abc::IInt32ArrayProperty>(self, ".holes", false, policy);
    m_subdSchemeProperty = OpenSchemaProperty<Abc::IStringProperty>(self, ".scheme", false, policy);
    m_uvsParam = OpenSchemaGeomParam<IV2fGeomParam>(self, "uv", policy);
    // If anything above fails, reset() clears every handle, including those already opened.
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

size_t ISubDSchema::getNumSamples() const
{
    // For an invalid schema the count is 0. Otherwise the longest of the three wins: 1 sample each
    // of indices and counts with 48 of positions gives 48. Optional properties are not counted.
    if (!valid()) { return 0; }
    return std::max(m_positionsProperty.getNumSamples(),
                    std::max(m_faceIndicesProperty.getNumSamples(), m_faceCountsProperty.getNumSamples()));
}

AbcA::TimeSamplingPtr ISubDSchema::getTimeSampling() const
{
    // Callers get a null pointer, not a default sampling, when positions are not open.
    if (m_positionsProperty) { return m_positionsProperty.getTimeSampling(); }
    return AbcA::TimeSamplingPtr();
}

MeshTopologyVariance ISubDSchema::getTopologyVariance() const
{
    if (!valid()) { return kConstantTopology; }
    // Absent properties have to pass as constant; otherwise a surface without creases or holes
    // could never count as constant. The generic parameter lets one test serve array, integer and
    // string properties alike.
    const auto constantOrAbsent = [](const auto &prop) { return !prop || prop.isConstant(); };
    // Rules, tags and scheme count as topology here, not just the faces. A surface with fixed
    // faces whose crease sharpness changes over time is therefore heterogenous. Velocities and UVs
    // are not consulted.
    const bool topologyConstant =
        m_faceIndicesProperty.isConstant() && m_faceCountsProperty.isConstant() &&
        constantOrAbsent(m_faceVaryingInterpolateBoundaryProperty) &&
        constantOrAbsent(m_faceVaryingPropagateCornersProperty) && constantOrAbsent(m_interpolateBoundaryProperty) &&
        constantOrAbsent(m_creaseIndicesProperty) && constantOrAbsent(m_creaseLengthsProperty) &&
        constantOrAbsent(m_creaseSharpnessesProperty) && constantOrAbsent(m_cornerIndicesProperty) &&
        constantOrAbsent(m_cornerSharpnessesProperty) && constantOrAbsent(m_holesProperty) &&
        constantOrAbsent(m_subdSchemeProperty);
    if (!topologyConstant) { return kHeterogenousTopology; }
    // With the topology settled, only the points can still move: constant positions give
    // kConstantTopology, varying ones kHomogenousTopology.
    return m_positionsProperty.isConstant() ? kConstantTopology : kHomogenousTopology;
}

namespace {

// Leaves oValue untouched when the property is unset or has no samples. The caller must therefore
// have put the default there beforehand, which get() does by resetting the sample first.
template <class PROP, class PTR>
void readOptional(const PROP &iProp, PTR &oValue, const ISampleSelector &iSS)
{
    if (iProp && iProp.getNumSamples() > 0) { iProp.get(oValue, iSS); }
}

} // namespace

void ISubDSchema::get(Sample &oSample, const ISampleSelector &iSS) const
{
    // Comes before the validity test so that a reused sample never keeps old data, and it also
    // sets the defaults that readOptional() relies on.
    oSample.reset();
    if (!valid()) { return; }
    ALEMBIC_ABCGEOM_CALL_BEGIN("ISubDSchema::get()");
    // These three are read without a test because valid() has just confirmed they are open.
    m_positionsProperty.get(oSample.m_positions, iSS);
    m_faceIndicesProperty.get(oSample.m_faceIndices, iSS);
    m_faceCountsProperty.get(oSample.m_faceCounts, iSS);
    // This property belongs to the base class, which is why init() does not open it here.
    readOptional(m_selfBoundsProperty, oSample.m_selfBounds, iSS);
    readOptional(m_velocitiesProperty, oSample.m_velocities, iSS);
    readOptional(m_faceVaryingInterpolateBoundaryProperty, oSample.m_faceVaryingInterpolateBoundary, iSS);
    readOptional(m_faceVaryingPropagateCornersProperty, oSample.m_faceVaryingPropagateCorners, iSS);
    readOptional(m_interpolateBoundaryProperty, oSample.m_interpolateBoundary, iSS);
    readOptional(m_creaseIndicesProperty, oSample.m_creaseIndices, iSS);
    readOptional(m_creaseLengthsProperty, oSample.m_creaseLengths, iSS);
    readOptional(m_creaseSharpnessesProperty, oSample.m_creaseSharpnesses, iSS);
    readOptional(m_cornerIndicesProperty, oSample.m_cornerIndices, iSS);
    readOptional(m_cornerSharpnessesProperty, oSample.m_cornerSharpnesses, iSS);
    readOptional(m_holesProperty, oSample.m_holes, iSS);
    readOptional(m_subdSchemeProperty, oSample.m_subdScheme, iSS);
    ALEMBIC_ABCGEOM_CALL_END();
}

void ISubDSchema::getFaceSetNames(std::vector<std::string> &oFaceSetNames) const
{
    // Cleared first, so names from an earlier call are gone even when the schema is invalid and
    // the list stays empty.
    oFaceSetNames.clear();
    if (!valid()) { return; }
    ALEMBIC_ABCGEOM_CALL_BEGIN("ISubDSchema::getFaceSetNames()");
    GetFaceSetNames(getObject(), oFaceSetNames);
    ALEMBIC_ABCGEOM_CALL_END();
}

bool ISubDSchema::hasFaceSet(const std::string &iFaceSetName) const
{
    if (!valid()) { return false; }
    // Kept outside the guarded section so it can be returned afterwards, with false as the answer
    // if the lookup does not finish.
    bool found = false;
    ALEMBIC_ABCGEOM_CALL_BEGIN("ISubDSchema::hasFaceSet()");
    found = HasFaceSet(getObject(), iFaceSetName);
    ALEMBIC_ABCGEOM_CALL_END();
    return found;
}

IFaceSet ISubDSchema::getFaceSet(const std::string &iFaceSetName) const
{
    // A missing name is the caller's mistake, not damage: the schema stays usable.
    if (!hasFaceSet(iFaceSetName)) {
        // Reached for an unknown name and also for an invalid schema. Only the throw policy raises
        // an error; otherwise the result is an empty IFaceSet.
        if (getErrorHandlerPolicy() == ErrorHandler::kThrowPolicy) {
            ABCA_THROW("The subdivision surface has no face set named " << iFaceSetName);
        }
        return IFaceSet();
    }
    IFaceSet result;
    ALEMBIC_ABCGEOM_CALL_BEGIN("ISubDSchema::getFaceSet()");
    // The face set is opened as a child of this surface's object and takes over the schema's error
    // policy.
    result = IFaceSet(getObject(), iFaceSetName, getErrorHandlerPolicy());
    ALEMBIC_ABCGEOM_CALL_END();
    return result;
}

// Has to cover every handle that init() sets, because a failed init() depends on it to leave
// nothing open. The base reset clears what the base class owns.
void ISubDSchema::reset()
{
    m_positionsProperty.reset();
    m_velocitiesProperty.reset();
    m_faceIndicesProperty.reset();
    m_faceCountsProperty.reset();
    m_faceVaryingInterpolateBoundaryProperty.reset();
    m_faceVaryingPropagateCornersProperty.reset();
    m_interpolateBoundaryProperty.reset();
    m_creaseIndicesProperty.reset();
    m_creaseLengthsProperty.reset();
    m_creaseSharpnessesProperty.reset();
    m_cornerIndicesProperty.reset();
    m_cornerSharpnessesProperty.reset();
    m_holesProperty.reset();
    m_subdSchemeProperty.reset();
    m_uvsParam.reset();
    IGeomBaseSchema<SubDSchemaInfo>::reset();
}

// Optional properties are left out on purpose of this test: a surface with no creases, corners,
// holes or scheme is still valid.
bool ISubDSchema::valid() const
{
    return IGeomBaseSchema<SubDSchemaInfo>::valid() && m_positionsProperty.valid() &&
           m_faceIndicesProperty.valid() && m_faceCountsProperty.valid();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
