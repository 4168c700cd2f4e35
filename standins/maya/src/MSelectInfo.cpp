// Select infos of the legacy viewport: the region, the ray and the results.
#include <maya/MSelectInfo.h>

MSelectInfo::MSelectInfo() = default;
MSelectInfo::MSelectInfo(const MSelectInfo& other) = default;
MSelectInfo& MSelectInfo::operator=(const MSelectInfo& other) = default;
MSelectInfo::~MSelectInfo() = default;

MStatus MSelectInfo::selectRect(unsigned int& x, unsigned int& y, unsigned int& width, unsigned int& height) const
{
    x = standinRect[0];
    y = standinRect[1];
    width = standinRect[2];
    height = standinRect[3];
    return MStatus::kSuccess;
}

bool MSelectInfo::singleSelection() const { return standinSingleSelection; }
bool MSelectInfo::selectClosest() const { return standinSingleSelection; }

bool MSelectInfo::selectable(MSelectionMask& mask) const
{
    if (!standinSelectable) return false;
    for (const std::string& refused : standinUnselectableMasks)
        if (mask.intersects(MSelectionMask(MString(refused.c_str())))) return false;
    return true;
}

bool MSelectInfo::selectableComponent(bool /*displayed*/, MSelectionMask& mask) const { return selectable(mask); }

bool MSelectInfo::isRay() const { return false; }

MStatus MSelectInfo::getLocalRay(MPoint& pt, MVector& vec) const
{
    // Through the centre of the region, from the near to the far clipping plane.
    const short cx = static_cast<short>(standinRect[0] + standinRect[2] / 2);
    const short cy = static_cast<short>(standinRect[1] + standinRect[3] / 2);
    MPoint nearPt, farPt;
    const MStatus status = standinView.viewToWorld(cx, cy, nearPt, farPt);
    if (!status) return status;
    const MMatrix toLocal = standinPath.inclusiveMatrixInverse();
    pt = nearPt * toLocal;
    pt.cartesianize();
    MPoint farLocal = farPt * toLocal;
    farLocal.cartesianize();
    vec = (farLocal - pt).normal();
    return MStatus::kSuccess;
}

MDagPath MSelectInfo::selectPath() const { return standinSelectPathSet ? standinSelectPath : standinPath; }
bool MSelectInfo::selectOnHilitedOnly() const { return standinSelectOnHilitedOnly; }
bool MSelectInfo::selectForHilite(const MSelectionList& /*mask*/) const { return standinSelectForHilite; }
int MSelectInfo::highestPriority() const { return standinHighestPriority; }
void MSelectInfo::setHighestPriority(int priority) { standinHighestPriority = priority; }

void MSelectInfo::addSelection(const MSelectionList& item, const MPoint& point, MSelectionList& list,
                               MPointArray& points, const MSelectionMask& /*mask*/, bool isComponent)
{
    list.merge(item);
    points.append(point);
    standinAdded.push_back({item, point, isComponent});
}
