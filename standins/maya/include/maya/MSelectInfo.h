#pragma once
// What the legacy viewport tells a shape UI when it asks whether a click or
// a marquee selects it.
//
// Stand-in: built by the tests (mayatest::makeSelectInfo); the selection
// region is also the region the view's beginSelect picks in.

#include <maya/MDagPath.h>
#include <maya/MDrawInfo.h>
#include <maya/MPoint.h>
#include <maya/MPointArray.h>
#include <maya/MSelectionList.h>
#include <maya/MSelectionMask.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MVector.h>

#include <set>
#include <string>
#include <vector>

class MSelectInfo : public MDrawInfo
{
public:
    MSelectInfo();
    MSelectInfo(const MSelectInfo& other);
    MSelectInfo& operator=(const MSelectInfo& other);
    ~MSelectInfo() override;

    // The region in port pixels, lower-left corner first.
    MStatus selectRect(unsigned int& x, unsigned int& y, unsigned int& width, unsigned int& height) const;
    bool singleSelection() const;
    bool selectClosest() const;
    bool selectable(MSelectionMask& mask) const;
    bool selectableComponent(bool displayed, MSelectionMask& mask) const;
    bool isRay() const;
    // The ray through the region's centre, in the object space of the path.
    MStatus getLocalRay(MPoint& pt, MVector& vec) const;
    MDagPath selectPath() const;
    bool selectOnHilitedOnly() const;
    bool selectForHilite(const MSelectionList& mask) const;
    int highestPriority() const;
    void setHighestPriority(int priority);
    // Adds the item to the list and the point to the points.
    void addSelection(const MSelectionList& item, const MPoint& point, MSelectionList& list, MPointArray& points,
                      const MSelectionMask& mask, bool isComponent);

    // The stand-in's scripted fields.
    unsigned int standinRect[4] = {0, 0, 1, 1};
    bool standinSingleSelection = true;
    bool standinSelectOnHilitedOnly = false;
    bool standinSelectForHilite = false;
    bool standinSelectable = true;                   // false: selectable refuses every mask
    std::set<std::string> standinUnselectableMasks;  // selection-type names refused by selectable
    MDagPath standinSelectPath;                       // the path selected; the draw path when unset
    bool standinSelectPathSet = false;
    int standinHighestPriority = 0;
    // What addSelection received, for tests.
    struct AddedSelection {
        MSelectionList item;
        MPoint point;
        bool isComponent;
    };
    std::vector<AddedSelection> standinAdded;
};
