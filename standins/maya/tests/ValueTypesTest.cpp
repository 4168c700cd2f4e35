// Times, boxes, matrices and points behave as Maya's.
#include <maya/MAnimControl.h>
#include <maya/MBoundingBox.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MTime.h>

#include "MayaStandin.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueTypesTest, TimesConvertBetweenUnitsAndAddInTheLeftUnit)
{
    mayatest::resetAll();
    EXPECT_EQ(MTime::uiUnit(), MTime::kFilm);
    MTime frame10(10.0, MTime::kFilm);
    MTime offset(2.0, MTime::kFilm);
    MTime sum = frame10 + offset;
    EXPECT_EQ(sum.unit(), MTime::kFilm);
    EXPECT_DOUBLE_EQ(sum.as(sum.unit()), 12.0);
    EXPECT_DOUBLE_EQ(sum.as(MTime::kSeconds), 0.5);
    EXPECT_DOUBLE_EQ(MTime(1.0, MTime::kSeconds).as(MTime::uiUnit()), 24.0);
    EXPECT_DOUBLE_EQ((MTime(1.0, MTime::kSeconds) + MTime(12.0, MTime::kFilm)).value(), 1.5);
    ASSERT_EQ(MTime::setUIUnit(MTime::kPALFrame), MStatus::kSuccess);
    EXPECT_DOUBLE_EQ(MTime(1.0, MTime::kSeconds).as(MTime::uiUnit()), 25.0);
    ASSERT_EQ(MAnimControl::setCurrentTime(MTime(50.0, MTime::kPALFrame)), MStatus::kSuccess);
    EXPECT_DOUBLE_EQ(MAnimControl::currentTime().as(MTime::kSeconds), 2.0);
    EXPECT_DOUBLE_EQ(mayatest::findPlug("time1.outTime").asMTime().as(MTime::kSeconds), 2.0);
    EXPECT_TRUE(MTime(1.0, MTime::kSeconds) == MTime(24.0, MTime::kFilm));
    mayatest::resetAll();
}

TEST(ValueTypesTest, BoundingBoxStartsEmpty)
{
    MBoundingBox box;
    EXPECT_TRUE(box.isEmpty());
    EXPECT_DOUBLE_EQ(box.width(), 0.0);
    box.expand(MPoint(1, 2, 3));
    EXPECT_FALSE(box.isEmpty());
    EXPECT_EQ(box.min(), MPoint(1, 2, 3));
    EXPECT_EQ(box.max(), MPoint(1, 2, 3));
    box.expand(MPoint(-1, 4, 0));
    EXPECT_EQ(box.min(), MPoint(-1, 2, 0));
    EXPECT_EQ(box.max(), MPoint(1, 4, 3));
    EXPECT_DOUBLE_EQ(box.depth(), 3.0);
    MBoundingBox fromCorners(MPoint(1, 1, 1), MPoint(-1, -1, -1));
    EXPECT_EQ(fromCorners.min(), MPoint(-1, -1, -1));
    box.clear();
    EXPECT_TRUE(box.isEmpty());
}

TEST(ValueTypesTest, MatricesMultiplyRowVectorsWithTranslationInRowThree)
{
    MMatrix translate;
    translate[3][0] = 5.0;
    translate[3][1] = -2.0;
    MMatrix scale;
    scale[0][0] = scale[1][1] = scale[2][2] = 2.0;
    MPoint p = MPoint(1, 1, 1) * (scale * translate);   // scale first, then translate
    EXPECT_EQ(p, MPoint(7, 0, 2));
    EXPECT_TRUE((scale * translate * (scale * translate).inverse()).isEquivalent(MMatrix::identity));
    EXPECT_EQ(MVector(1, 0, 0) * translate, MVector(1, 0, 0));   // vectors ignore translation
}

}  // namespace

namespace {

TEST(ValueTypesTest, StatusCodesCompareFromEitherSide)
{
    MStatus ok;
    MStatus failed(MStatus::kFailure);
    EXPECT_TRUE(MS::kSuccess == ok);
    EXPECT_FALSE(MS::kSuccess == failed);
    EXPECT_TRUE(MS::kSuccess != failed);
    EXPECT_TRUE(failed == MS::kFailure);
    EXPECT_FALSE(bool(failed));
}

}  // namespace
