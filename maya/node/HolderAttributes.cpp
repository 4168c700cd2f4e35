// The holder's type id and attributes.

#include "node/blvVantrel.h"

#include <maya/MFnMessageAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnStringData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnUnitAttribute.h>

MTypeId blvVantrel::id(0x114956);

MObject blvVantrel::aCacheFileName;
MObject blvVantrel::aCacheGeomPath;
MObject blvVantrel::aCacheSelectionPath;
MObject blvVantrel::aBoundingBoxExtendedMode;
MObject blvVantrel::aForceReload;
MObject blvVantrel::aShaders;
MObject blvVantrel::aTime;
MObject blvVantrel::aTimeOffset;
MObject blvVantrel::aJsonFile;
MObject blvVantrel::aSecondaryJsonFile;
MObject blvVantrel::aShadersNamespace;
MObject blvVantrel::aShadersAttribute;
MObject blvVantrel::aTindrals;
MObject blvVantrel::aUvsArchive;
MObject blvVantrel::aShadersAssignation;
MObject blvVantrel::aAttributes;
MObject blvVantrel::aDisplacementsAssignation;
MObject blvVantrel::aLayersOverride;
MObject blvVantrel::aSkipJsonFile;
MObject blvVantrel::aSkipShaders;
MObject blvVantrel::aSkipAttributes;
MObject blvVantrel::aSkipLayers;
MObject blvVantrel::aSkipDisplacements;
MObject blvVantrel::aUpdateAssign;
MObject blvVantrel::aUpdateCache;
MObject blvVantrel::aMinBoundingBox;
MObject blvVantrel::aMaxBoundingBox;

namespace
{

// Writable, readable, storable, keyable, shown.
void SetInputFlags(MFnAttribute& attribute)
{
    attribute.setWritable(true);
    attribute.setReadable(true);
    attribute.setStorable(true);
    attribute.setKeyable(true);
    attribute.setHidden(false);
}

MObject StringAttribute(const char* longName, const char* shortName)
{
    MFnTypedAttribute typed;
    MObject attribute = typed.create(longName, shortName, MFnData::kString);
    SetInputFlags(typed);
    return attribute;
}

MObject BoolAttribute(const char* longName, const char* shortName)
{
    MFnNumericAttribute numeric;
    MObject attribute = numeric.create(longName, shortName, MFnNumericData::kBoolean, 0);
    SetInputFlags(numeric);
    return attribute;
}

MObject BoxCornerAttribute(const char* longName, const char* shortName, float value)
{
    MFnNumericAttribute numeric;
    MObject attribute = numeric.create(longName, shortName, MFnNumericData::k3Float);
    numeric.setDefault(value, value, value);
    numeric.setWritable(false);
    numeric.setStorable(false);
    return attribute;
}

} // namespace

MStatus blvVantrel::initialize()
{
    aCacheFileName = StringAttribute("cacheFileName", "cfn");
    aCacheGeomPath = StringAttribute("cacheGeomPath", "cmp");
    aCacheSelectionPath = StringAttribute("cacheSelectionPath", "csp");
    aBoundingBoxExtendedMode = BoolAttribute("boundingBoxExtendedMode", "bem");
    {
        MFnNumericAttribute numeric;
        aForceReload = numeric.create("forceReload", "frel", MFnNumericData::kBoolean, false);
        numeric.setDefault(false);
        numeric.setKeyable(false);
    }
    {
        MFnMessageAttribute message;
        aShaders = message.create("shaders", "shds");
        message.setArray(true);
        message.setInternal(true);
    }
    {
        MFnUnitAttribute unit;
        aTime = unit.create("time", "t", MFnUnitAttribute::kTime, 0.0);
        unit.setStorable(false);
        unit.setKeyable(true);
        unit.setReadable(true);
        unit.setWritable(true);
        aTimeOffset = unit.create("timeOffset", "to", MFnUnitAttribute::kTime, 0.0);
        unit.setStorable(true);
        unit.setKeyable(true);
    }
    aJsonFile = StringAttribute("jsonFile", "jf");
    aSecondaryJsonFile = StringAttribute("secondaryJsonFile", "sjf");
    aShadersNamespace = StringAttribute("shadersNamespace", "sn");
    aShadersAttribute = StringAttribute("shadersAttribute", "sattr");
    aTindrals = StringAttribute("Tindrals", "abcs");
    aUvsArchive = StringAttribute("uvsArchive", "uvsa");
    aShadersAssignation = StringAttribute("shadersAssignation", "sa");
    aAttributes = StringAttribute("attributes", "attr");
    aDisplacementsAssignation = StringAttribute("displacementsAssignation", "da");
    aLayersOverride = StringAttribute("layersOverride", "lo");
    // Short names of their own: "sjf" and "sa" belong to the attributes above.
    aSkipJsonFile = BoolAttribute("skipJsonFile", "skjf");
    aSkipShaders = BoolAttribute("skipShaders", "ss");
    aSkipAttributes = BoolAttribute("skipAttributes", "skat");
    aSkipLayers = BoolAttribute("skipLayers", "sl");
    aSkipDisplacements = BoolAttribute("skipDisplacements", "sd");
    {
        MFnNumericAttribute numeric;
        aUpdateAssign = numeric.create("updateAssign", "uass", MFnNumericData::kInt, 0);
        numeric.setHidden(true);
        aUpdateCache = numeric.create("updateCache", "upc", MFnNumericData::kInt, 0);
        numeric.setHidden(true);
    }
    aMinBoundingBox = BoxCornerAttribute("MinBoundingBox", "min", -1.0f);
    aMaxBoundingBox = BoxCornerAttribute("MaxBoundingBox", "ma", 1.0f);

    const MObject all[] = {aCacheFileName, aCacheGeomPath, aCacheSelectionPath, aBoundingBoxExtendedMode,
                           aForceReload, aShaders, aTime, aTimeOffset, aJsonFile, aSecondaryJsonFile,
                           aShadersNamespace, aShadersAttribute, aTindrals, aUvsArchive, aShadersAssignation,
                           aAttributes, aDisplacementsAssignation, aLayersOverride, aSkipJsonFile,
                           aSkipShaders, aSkipAttributes, aSkipLayers, aSkipDisplacements, aUpdateAssign,
                           aUpdateCache, aMinBoundingBox, aMaxBoundingBox};
    for (const MObject& attribute : all)
        addAttribute(attribute);

    attributeAffects(aCacheFileName, aUpdateCache);
    // The colours are rebuilt by the cache road.
    attributeAffects(aShadersAssignation, aUpdateCache);
    const MObject overrideInputs[] = {aJsonFile, aSecondaryJsonFile, aAttributes, aLayersOverride,
                                      aSkipJsonFile, aSkipAttributes, aSkipLayers};
    for (const MObject& input : overrideInputs)
        attributeAffects(input, aUpdateAssign);
    return MS::kSuccess;
}
