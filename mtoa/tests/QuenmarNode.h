#pragma once
// A Quenmar node type for tests: the Maya plug-in that owns it lies outside
// the system, so tests register this one with the Maya stand-in. It has the
// two string attributes the translator reads ("shader", "shaderFrom") and
// one attribute of each kind the translator maps.

#include <MayaStandin.h>
#include <maya/MFnEnumAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPlugin.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MPxNode.h>
#include <maya/MTypeId.h>

class QuenmarNode : public MPxNode
{
public:
    static void* creator() { return new QuenmarNode; }
    static MStatus initialize()
    {
        MFnTypedAttribute typed;
        MFnNumericAttribute numeric;
        MFnEnumAttribute enumeration;
        MObject attribute;
        attribute = typed.create("shader", "sh", MFnData::kString);
        addAttribute(attribute);
        attribute = typed.create("shaderFrom", "shf", MFnData::kString);
        addAttribute(attribute);
        attribute = numeric.create("roughness", "rgh", MFnNumericData::kFloat, 0.25);
        addAttribute(attribute);
        attribute = numeric.create("weight", "wgt", MFnNumericData::kDouble, 0.5);
        addAttribute(attribute);
        attribute = numeric.createColor("tint", "tnt");
        numeric.setDefault(0.1f, 0.2f, 0.3f);
        addAttribute(attribute);
        attribute = numeric.create("direction", "dir", MFnNumericData::k3Float, 0.0);
        addAttribute(attribute);
        attribute = numeric.create("offset2", "off2", MFnNumericData::k2Float, 0.0);
        addAttribute(attribute);
        attribute = numeric.create("flag", "flg", MFnNumericData::kBoolean, 1);
        addAttribute(attribute);
        attribute = numeric.create("count", "cnt", MFnNumericData::kInt, 3);
        addAttribute(attribute);
        attribute = numeric.create("level", "lvl", MFnNumericData::kByte, 2);
        addAttribute(attribute);
        attribute = numeric.create("cells", "cls", MFnNumericData::k3Int, 0);
        addAttribute(attribute);
        attribute = typed.create("label", "lbl", MFnData::kString);
        addAttribute(attribute);
        attribute = typed.create("samples", "smp", MFnData::kDoubleArray);
        addAttribute(attribute);
        attribute = typed.create("placement", "plc", MFnData::kMatrix);
        addAttribute(attribute);
        attribute = enumeration.create("mode", "mod", 1);
        enumeration.addField("one", 0);
        enumeration.addField("two", 1);
        addAttribute(attribute);
        attribute = numeric.createColor("outColor", "oc");
        numeric.setWritable(false);
        numeric.setStorable(false);
        addAttribute(attribute);
        return MS::kSuccess;
    }
    static MTypeId id() { return MTypeId(0x7f001); }

    // Registers the type under a plug-in object named "Quenmar".
    static MStatus Register()
    {
        MObject pluginObject = mayatest::makePluginObject("Quenmar");
        MFnPlugin plugin(pluginObject, "tests", "1.0", "Any");
        return plugin.registerNode("Quenmar", id(), creator, initialize);
    }
};
