// A shape whose work happens when something pulls a hidden output, the way
// the cache holder is built: setDependentsDirty routes inputs to the hidden
// output and the hidden output to the box outputs, compute writes the boxes
// through the data block and reads its own output while computing it.
#include <maya/MAnimControl.h>
#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPlugin.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnUnitAttribute.h>
#include <maya/MPlugArray.h>
#include <maya/MPxSurfaceShape.h>

#include "MayaStandin.h"

#include <gtest/gtest.h>

namespace {

class PulledShape : public MPxSurfaceShape
{
public:
    static MObject aFile, aTime, aUpdate, aMin, aMax;
    bool constant = false;
    double appliedTime = -1.0;

    static void* creator() { return new PulledShape; }
    static MStatus initialize()
    {
        MFnTypedAttribute typed;
        aFile = typed.create("cacheFileName", "cfn", MFnData::kString);
        MFnUnitAttribute unit;
        aTime = unit.create("time", "t", MFnUnitAttribute::kTime, 0.0);
        unit.setStorable(false);
        MFnNumericAttribute num;
        aUpdate = num.create("updateCache", "upc", MFnNumericData::kInt, 0.0);
        num.setHidden(true);
        aMin = num.create("MinBoundingBox", "min", MFnNumericData::k3Float, -1.0);
        num.setWritable(false);
        num.setStorable(false);
        aMax = num.create("MaxBoundingBox", "ma", MFnNumericData::k3Float, 1.0);
        num.setWritable(false);
        num.setStorable(false);
        for (MObject* a : {&aFile, &aTime, &aUpdate, &aMin, &aMax})
            addAttribute(*a);
        attributeAffects(aFile, aUpdate);
        return MStatus::kSuccess;
    }

    MStatus setDependentsDirty(const MPlug& plug, MPlugArray& affected) override
    {
        if (plug == aTime && !constant)
            affected.append(MPlug(thisMObject(), aUpdate));
        if (plug == aUpdate) {
            affected.append(MPlug(thisMObject(), aMin));
            affected.append(MPlug(thisMObject(), aMax));
        }
        return MPxSurfaceShape::setDependentsDirty(plug, affected);
    }

    MStatus compute(const MPlug& plug, MDataBlock& data) override
    {
        if (plug != aUpdate)
            return MStatus::kUnknownParameter;
        MString file = data.inputValue(aFile).asString();
        double t = data.inputValue(aTime).asTime().as(MTime::kSeconds);
        // Pulling its own output while it is computed gives the stored value.
        MPlug(thisMObject(), aUpdate).asInt();
        appliedTime = t;
        constant = file == "still.abc";
        float size = float(file.length()) + float(t);
        data.outputValue(aMin).set3Float(-size, -size, -size);
        data.outputValue(aMax).set3Float(size, size, size);
        data.setClean(plug);
        return MStatus::kSuccess;
    }
};
MObject PulledShape::aFile, PulledShape::aTime, PulledShape::aUpdate, PulledShape::aMin, PulledShape::aMax;

void* noUI() { return nullptr; }

class PullThroughHiddenOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mayatest::resetAll();
        MObject plugin = mayatest::makePluginObject("pulled");
        MFnPlugin fn(plugin);
        ASSERT_EQ(fn.registerShape("pulled", MTypeId(0x7f400), PulledShape::creator, PulledShape::initialize, noUI),
                  MStatus::kSuccess);
        node = mayatest::createNode("pulled");
        shape = static_cast<PulledShape*>(MFnDependencyNode(node).userNode());
        ASSERT_NE(shape, nullptr);
        ASSERT_EQ(mayatest::connectAttr("time1.outTime", "pulledShape1.time"), MStatus::kSuccess);
    }
    void TearDown() override { mayatest::resetAll(); }

    float minX() { return mayatest::findPlug(node, "MinBoundingBox0").asFloat(); }
    int pull() { return mayatest::findPlug(node, "updateCache").asInt(); }
    int computes() { return mayatest::computeCount(mayatest::findPlug(node, "updateCache")); }

    MObject node;
    PulledShape* shape = nullptr;
};

TEST_F(PullThroughHiddenOutputTest, BoxOutputsKeepTheirDefaultsUntilTheHiddenOutputIsPulled)
{
    EXPECT_FLOAT_EQ(minX(), -1.0f);
    EXPECT_FLOAT_EQ(mayatest::findPlug(node, "MaxBoundingBox2").asFloat(), 1.0f);
    EXPECT_EQ(computes(), 0);
    pull();
    EXPECT_EQ(computes(), 1);
    EXPECT_FLOAT_EQ(minX(), 0.0f);
    EXPECT_EQ(mayatest::standinLog().size(), 1u);   // the read of updateCache under its own compute
}

TEST_F(PullThroughHiddenOutputTest, AnInputRoutedBySetDependentsDirtyRecomputesOnceOnTheNextPull)
{
    pull();
    ASSERT_EQ(mayatest::findPlug(node, "cacheFileName").setString("rock.abc"), MStatus::kSuccess);
    EXPECT_TRUE(mayatest::isDirty(mayatest::findPlug(node, "MinBoundingBox")));
    pull();
    pull();
    EXPECT_EQ(computes(), 2);
    EXPECT_FLOAT_EQ(minX(), -8.0f);

    ASSERT_EQ(MAnimControl::setCurrentTime(MTime(48.0, MTime::kFilm)), MStatus::kSuccess);
    EXPECT_TRUE(mayatest::isDirty(mayatest::findPlug(node, "updateCache")));
    pull();
    EXPECT_EQ(computes(), 3);
    EXPECT_DOUBLE_EQ(shape->appliedTime, 2.0);
    EXPECT_FLOAT_EQ(minX(), -10.0f);
}

TEST_F(PullThroughHiddenOutputTest, TimeOfAConstantSceneDirtiesNothing)
{
    ASSERT_EQ(mayatest::findPlug(node, "cacheFileName").setString("still.abc"), MStatus::kSuccess);
    pull();
    ASSERT_TRUE(shape->constant);
    mayatest::resetCounters();
    ASSERT_EQ(MAnimControl::setCurrentTime(MTime(10.0, MTime::kFilm)), MStatus::kSuccess);
    EXPECT_FALSE(mayatest::isDirty(mayatest::findPlug(node, "updateCache")));
    pull();
    EXPECT_EQ(computes(), 0);
    EXPECT_DOUBLE_EQ(mayatest::findPlug(node, "time").asMTime().as(MTime::kFilm), 10.0);
}

}  // namespace
