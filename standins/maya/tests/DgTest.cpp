// The dependency graph: lazy compute, dirty propagation, data blocks,
// compound numbers, connections, arrays and node lifetime.
#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMessageAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPlugin.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MNodeMessage.h>
#include <maya/MPlugArray.h>
#include <maya/MPxNode.h>
#include <maya/MSelectionList.h>

#include "MayaStandin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> events;

// A node with one computed output per dependency rule the graph has to honour.
class ProbeNode : public MPxNode
{
public:
    static MTypeId id;
    static MObject aIn, aUnrelated, aOut, aEcho, aEchoOut, aSelfRead, aTrigger, aExtra, aLabel, aVec, aVecLength,
        aItems, aLinks;

    ProbeNode() { events.push_back("construct"); }
    ~ProbeNode() override { events.push_back("destroy"); }

    static void* creator() { return new ProbeNode; }

    void postConstructor() override
    {
        events.push_back("postConstructor");
        MObject self = thisMObject();
        MNodeMessage::addNodePreRemovalCallback(self, preRemoval, this);
    }

    static void preRemoval(MObject& node, void*)
    {
        events.push_back("preRemoval " + std::string(MFnDependencyNode(node).name().asChar()));
    }

    void copyInternalData(MPxNode* source) override
    {
        MFnDependencyNode fn(thisMObject());
        events.push_back("copyInternalData label=" + std::string(fn.findPlug("label").asString().asChar()) +
                         " from " + std::string(source->name().asChar()));
    }

    MStatus setDependentsDirty(const MPlug& plug, MPlugArray& affected) override
    {
        if (plug == aTrigger)
            affected.append(MPlug(thisMObject(), aExtra));
        return MPxNode::setDependentsDirty(plug, affected);
    }

    MStatus compute(const MPlug& plug, MDataBlock& data) override
    {
        if (plug == aOut) {
            float in = data.inputValue(aIn).asFloat();
            data.outputValue(aOut).set(in * 2.0f);
            // A write through a handle dirties nothing downstream of it.
            data.outputValue(aEcho).set(in + 100.0f);
            data.setClean(plug);
            return MStatus::kSuccess;
        }
        if (plug == aEchoOut) {
            data.outputValue(aEchoOut).set(data.inputValue(aEcho).asFloat());
            data.setClean(plug);
            return MStatus::kSuccess;
        }
        if (plug == aSelfRead) {
            // Reading the plug under compute gives its stored value.
            float stored = MPlug(thisMObject(), aSelfRead).asFloat();
            data.outputValue(aSelfRead).set(stored + 1.0f);
            return MStatus::kSuccess;
        }
        if (plug == aVecLength) {
            float3& v = data.inputValue(aVec).asFloat3();
            data.outputValue(aVecLength).set(v[0] + v[1] + v[2]);
            return MStatus::kSuccess;
        }
        return MStatus::kUnknownParameter;
    }

    static MStatus initialize()
    {
        MFnNumericAttribute num;
        aIn = num.create("input", "in", MFnNumericData::kFloat, 1.5);
        aUnrelated = num.create("unrelated", "ur", MFnNumericData::kFloat, 0.0);
        aOut = num.create("output", "out", MFnNumericData::kFloat, 0.0);
        num.setWritable(false);
        aEcho = num.create("echo", "ec", MFnNumericData::kFloat, 0.0);
        aEchoOut = num.create("echoOut", "eco", MFnNumericData::kFloat, 0.0);
        aSelfRead = num.create("selfRead", "sr", MFnNumericData::kFloat, 10.0);
        num.setWritable(false);
        aTrigger = num.create("trigger", "tr", MFnNumericData::kInt, 0.0);
        aExtra = num.create("extra", "ex", MFnNumericData::kInt, 0.0);
        aVec = num.create("vec", "v", MFnNumericData::k3Float, 1.0);
        aVecLength = num.create("vecSum", "vs", MFnNumericData::kFloat, 0.0);
        aItems = num.create("items", "it", MFnNumericData::kFloat, 0.0);
        num.setArray(true);
        MFnTypedAttribute typed;
        aLabel = typed.create("label", "lb", MFnData::kString);
        MFnMessageAttribute msg;
        aLinks = msg.create("links", "lk");
        msg.setArray(true);
        for (MObject* a : {&aIn, &aUnrelated, &aOut, &aEcho, &aEchoOut, &aSelfRead, &aTrigger, &aExtra, &aLabel,
                           &aVec, &aVecLength, &aItems, &aLinks})
            addAttribute(*a);
        attributeAffects(aIn, aOut);
        attributeAffects(aEcho, aEchoOut);
        attributeAffects(aVec, aVecLength);
        return MStatus::kSuccess;
    }
};

MTypeId ProbeNode::id(0x7f001);
MObject ProbeNode::aIn, ProbeNode::aUnrelated, ProbeNode::aOut, ProbeNode::aEcho, ProbeNode::aEchoOut,
    ProbeNode::aSelfRead, ProbeNode::aTrigger, ProbeNode::aExtra, ProbeNode::aLabel, ProbeNode::aVec,
    ProbeNode::aVecLength, ProbeNode::aItems, ProbeNode::aLinks;

class DgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mayatest::resetAll();
        events.clear();
        plugin = mayatest::makePluginObject("probe");
        MFnPlugin fn(plugin, "Tests", "1.0", "Any");
        ASSERT_EQ(fn.registerNode("probe", ProbeNode::id, ProbeNode::creator, ProbeNode::initialize),
                  MStatus::kSuccess);
        node = mayatest::createNode("probe");
        ASSERT_FALSE(node.isNull());
    }
    void TearDown() override { mayatest::resetAll(); }

    MPlug plug(const char* name) { return mayatest::findPlug(node, name); }

    MObject plugin;
    MObject node;
};

TEST_F(DgTest, OutputsStartDirtyAndComputeOnceWhenRead)
{
    EXPECT_TRUE(mayatest::isDirty(plug("output")));
    EXPECT_FALSE(mayatest::isDirty(plug("input")));
    EXPECT_FLOAT_EQ(plug("output").asFloat(), 3.0f);
    EXPECT_FLOAT_EQ(plug("output").asFloat(), 3.0f);
    EXPECT_EQ(mayatest::computeCount(plug("output")), 1);
    EXPECT_FALSE(mayatest::isDirty(plug("output")));
}

TEST_F(DgTest, SettingAnInputDirtiesWhatItAffectsOnly)
{
    plug("output").asFloat();
    plug("echoOut").asFloat();
    mayatest::resetCounters();

    ASSERT_EQ(plug("unrelated").setFloat(7.0f), MStatus::kSuccess);
    EXPECT_EQ(mayatest::setDependentsDirtyCount(node), 1);   // the set plug itself, nothing further
    EXPECT_FLOAT_EQ(plug("output").asFloat(), 3.0f);
    EXPECT_EQ(mayatest::computeCount(node), 0);

    ASSERT_EQ(plug("input").setFloat(4.0f), MStatus::kSuccess);
    EXPECT_TRUE(mayatest::isDirty(plug("output")));
    EXPECT_FALSE(mayatest::isDirty(plug("echoOut")));
    EXPECT_FLOAT_EQ(plug("output").asFloat(), 8.0f);
    EXPECT_EQ(mayatest::computeCount(plug("output")), 1);
    EXPECT_EQ(mayatest::computeLog(), std::vector<std::string>{"probe1.output"});
}

TEST_F(DgTest, DataBlockWritesDirtyNothing)
{
    plug("echoOut").asFloat();             // clean, 0
    plug("output").asFloat();              // its compute writes "echo" through a handle
    EXPECT_FLOAT_EQ(plug("echo").asFloat(), 101.5f);
    EXPECT_FALSE(mayatest::isDirty(plug("echoOut")));
    EXPECT_FLOAT_EQ(plug("echoOut").asFloat(), 0.0f);
    EXPECT_EQ(mayatest::computeCount(plug("echoOut")), 1);
}

TEST_F(DgTest, ReadingAPlugUnderComputeGivesItsStoredValueAndIsNotedOnce)
{
    EXPECT_FLOAT_EQ(plug("selfRead").asFloat(), 11.0f);
    EXPECT_EQ(mayatest::computeCount(plug("selfRead")), 1);
    std::vector<std::string> log = mayatest::standinLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("probe1.selfRead"), std::string::npos);
}

TEST_F(DgTest, SetDependentsDirtyAddsPlugsAndPropagationStopsAtDirtyPlugs)
{
    MPlug extra = plug("extra");
    extra.asInt();   // an input read clean stays clean
    EXPECT_FALSE(mayatest::isDirty(extra));
    ASSERT_EQ(plug("trigger").setInt(1), MStatus::kSuccess);
    EXPECT_TRUE(mayatest::isDirty(extra));
    EXPECT_EQ(mayatest::setDependentsDirtyCount(node), 2);   // trigger, then extra
    mayatest::resetCounters();
    ASSERT_EQ(plug("trigger").setInt(2), MStatus::kSuccess);
    EXPECT_EQ(mayatest::setDependentsDirtyCount(node), 1);   // extra is dirty already
    EXPECT_EQ(extra.asInt(), 0);                            // kUnknownParameter keeps the stored value
    EXPECT_EQ(mayatest::computeCount(extra), 1);
}

TEST_F(DgTest, ThreeFloatCompoundHasNumberedChildren)
{
    MFnNumericAttribute fn(ProbeNode::aVec);
    EXPECT_EQ(fn.unitType(), MFnNumericData::k3Float);
    const char* longNames[] = {"vec0", "vec1", "vec2"};
    const char* shortNames[] = {"v0", "v1", "v2"};
    MPlug vec = plug("vec");
    ASSERT_EQ(vec.numChildren(), 3u);
    for (unsigned int i = 0; i < 3; ++i) {
        MFnAttribute child(vec.child(i).attribute());
        EXPECT_EQ(child.name(), longNames[i]);
        EXPECT_EQ(child.shortName(), shortNames[i]);
        EXPECT_TRUE(vec.child(i).isChild());
        EXPECT_EQ(vec.child(i).parent(), vec);
        EXPECT_FLOAT_EQ(vec.child(i).asFloat(), 1.0f);
    }
    EXPECT_FALSE(vec.isChild());
    EXPECT_FLOAT_EQ(plug("vecSum").asFloat(), 3.0f);
    ASSERT_EQ(plug("v1").setFloat(5.0f), MStatus::kSuccess);   // the child by its short name
    EXPECT_TRUE(mayatest::isDirty(plug("vecSum")));
    EXPECT_FLOAT_EQ(plug("vecSum").asFloat(), 7.0f);
    EXPECT_FLOAT_EQ(plug("vec.vec1").asFloat(), 5.0f);
}

TEST_F(DgTest, ConnectionsCarryValuesAndDirtiness)
{
    MObject other = mayatest::createNode("probe");
    MPlug src = plug("output");
    MPlug dst = mayatest::findPlug(other, "input");
    ASSERT_EQ(mayatest::connectAttr(src, dst), MStatus::kSuccess);
    EXPECT_TRUE(dst.isDestination());
    EXPECT_TRUE(dst.isConnected());
    EXPECT_TRUE(src.isSource());
    MPlugArray sources;
    EXPECT_TRUE(dst.connectedTo(sources, true, false));
    ASSERT_EQ(sources.length(), 1u);
    EXPECT_EQ(sources[0], src);
    EXPECT_EQ(sources[0].name(), "probe1.output");

    MPlug downstream = mayatest::findPlug(other, "output");
    EXPECT_FLOAT_EQ(downstream.asFloat(), 6.0f);   // (1.5 * 2) * 2
    ASSERT_EQ(plug("input").setFloat(2.0f), MStatus::kSuccess);
    EXPECT_TRUE(mayatest::isDirty(downstream));
    EXPECT_FLOAT_EQ(downstream.asFloat(), 8.0f);
    EXPECT_EQ(dst.setFloat(1.0f), MStatus::kFailure);   // a destination takes its source's value
    EXPECT_EQ(mayatest::connectAttr(plug("unrelated"), dst), MStatus::kFailure);   // one incoming only
}

TEST_F(DgTest, APlugOfAnotherTypesAttributeNeitherReadsNorSets)
{
    MObject lambert = mayatest::createNode("lambert");
    MPlug foreign(lambert, ProbeNode::aIn);
    MStatus status;
    foreign.asFloat(MDGContext::fsNormal, &status);
    EXPECT_EQ(status, MStatus::kInvalidParameter);
    EXPECT_EQ(foreign.setFloat(1.0f), MStatus::kInvalidParameter);
    EXPECT_EQ(mayatest::connectAttr(plug("output"), foreign), MStatus::kInvalidParameter);
}

TEST_F(DgTest, ArrayElementsExistOnceWrittenOrConnected)
{
    MPlug items = plug("items");
    EXPECT_TRUE(items.isArray());
    EXPECT_EQ(items.numElements(), 0u);
    ASSERT_EQ(items.elementByLogicalIndex(7).setFloat(2.5f), MStatus::kSuccess);
    ASSERT_EQ(items.elementByLogicalIndex(3).setFloat(1.0f), MStatus::kSuccess);
    EXPECT_EQ(items.numElements(), 2u);
    MPlug first = items.elementByPhysicalIndex(0);
    EXPECT_TRUE(first.isElement());
    EXPECT_EQ(first.logicalIndex(), 3u);
    EXPECT_EQ(items.elementByPhysicalIndex(1).asFloat(), 2.5f);
    MStatus status;
    EXPECT_TRUE(items.elementByPhysicalIndex(2, &status).isNull());
    EXPECT_EQ(status, MStatus::kFailure);
    EXPECT_EQ(first.array(), items);
    EXPECT_EQ(items.elementByLogicalIndex(7).name(), "probe1.items[7]");

    MObject lambert = mayatest::createNode("lambert");
    MPlug link = plug("links").elementByLogicalIndex(2);
    ASSERT_EQ(mayatest::connectAttr(mayatest::findPlug(lambert, "message"), link), MStatus::kSuccess);
    EXPECT_EQ(plug("links").numElements(), 1u);
    MPlugArray connected;
    ASSERT_TRUE(plug("links").elementByPhysicalIndex(0).connectedTo(connected, true, false));
    EXPECT_EQ(connected[0].node(), lambert);
    EXPECT_EQ(connected[0].node().apiType(), MFn::kLambert);
    EXPECT_TRUE(MPlug().isNull());
}

TEST_F(DgTest, BuiltInShadingNodesConnectAsTheColourLookupExpects)
{
    MObject shader = mayatest::createNode("lambert", "red");
    MObject group = mayatest::createNode("shadingEngine", "redSG");
    ASSERT_EQ(mayatest::connectAttr("red.outColor", "redSG.surfaceShader"), MStatus::kSuccess);
    ASSERT_EQ(mayatest::findPlug(shader, "color.colorR").setFloat(1.0f), MStatus::kSuccess);

    MSelectionList list;
    ASSERT_EQ(list.add("redSG"), MStatus::kSuccess);
    MObject found;
    ASSERT_EQ(list.getDependNode(0, found), MStatus::kSuccess);
    EXPECT_EQ(found, group);
    EXPECT_EQ(list.add("noSuchNode"), MStatus::kInvalidParameter);

    MPlug surface = MFnDependencyNode(found).findPlug("surfaceShader");
    MPlugArray into;
    ASSERT_TRUE(surface.connectedTo(into, true, false));
    ASSERT_EQ(into.length(), 1u);
    MPlug colour = MFnDependencyNode(into[0].node()).findPlug("color");
    EXPECT_FALSE(colour.isDestination());
    EXPECT_FLOAT_EQ(colour.child(0).asFloat(), 1.0f);
    EXPECT_FLOAT_EQ(colour.child(1).asFloat(), 0.5f);
    EXPECT_FLOAT_EQ(surface.child(0).asFloat(), 0.8f);   // colour times diffuse 0.8, pulled through
}

TEST_F(DgTest, RemovalRunsPreRemovalCallbacksBeforeTheDestructor)
{
    events.clear();
    ASSERT_EQ(mayatest::deleteNode(node), MStatus::kSuccess);
    EXPECT_EQ(events, (std::vector<std::string>{"preRemoval probe1", "destroy"}));
    EXPECT_EQ(mayatest::deleteNode(node), MStatus::kInvalidParameter);
}

TEST_F(DgTest, DuplicateCopiesStoredValuesBeforeCopyInternalData)
{
    ASSERT_EQ(plug("label").setString("hello"), MStatus::kSuccess);
    ASSERT_EQ(plug("items").elementByLogicalIndex(4).setFloat(9.0f), MStatus::kSuccess);
    events.clear();
    MObject copy = mayatest::duplicateNode(node);
    ASSERT_FALSE(copy.isNull());
    EXPECT_EQ(events, (std::vector<std::string>{"construct", "postConstructor",
                                                "copyInternalData label=hello from probe1"}));
    EXPECT_EQ(MFnDependencyNode(copy).name(), "probe2");
    EXPECT_FLOAT_EQ(mayatest::findPlug(copy, "items[4]").asFloat(), 9.0f);
    EXPECT_TRUE(mayatest::isDirty(mayatest::findPlug(copy, "output")));
}

TEST_F(DgTest, DuplicateAttributeNamesAreRefusedAndAddNothing)
{
    static MStatus longClash, shortClash, childClash;
    struct Clashing : MPxNode {
        static void* creator() { return new Clashing; }
        static MStatus initialize()
        {
            MFnNumericAttribute num;
            addAttribute(num.create("alpha", "a", MFnNumericData::kFloat));
            longClash = addAttribute(num.create("alpha", "b", MFnNumericData::kFloat));
            shortClash = addAttribute(num.create("beta", "a", MFnNumericData::kFloat));
            childClash = addAttribute(num.create("a", "gm", MFnNumericData::k3Float));   // the parent's long name clashes
            return MStatus::kSuccess;
        }
    };
    MFnPlugin fn(plugin);
    ASSERT_EQ(fn.registerNode("clashing", MTypeId(0x7f002), Clashing::creator, Clashing::initialize),
              MStatus::kSuccess);
    EXPECT_EQ(longClash, MStatus::kFailure);
    EXPECT_EQ(shortClash, MStatus::kFailure);
    EXPECT_EQ(childClash, MStatus::kFailure);
    MObject made = mayatest::createNode("clashing");
    MFnDependencyNode dep(made);
    EXPECT_TRUE(dep.hasAttribute("alpha"));
    EXPECT_FALSE(dep.hasAttribute("beta"));
    EXPECT_FALSE(dep.hasAttribute("gm0"));
    EXPECT_EQ(dep.attributeCount(), 7u);   // the six every node has, and "alpha"
}

}  // namespace
