// The selection-list iterator.
#include <maya/MItSelectionList.h>

#include "DependencyGraph.h"

MItSelectionList::MItSelectionList(const MSelectionList& list, MFn::Type filter, MStatus* ReturnStatus)
    : mList(list), mFilter(filter), mIndex(0)
{
    skipFiltered();
    if (ReturnStatus)
        *ReturnStatus = MStatus::kSuccess;
}
MItSelectionList::~MItSelectionList() = default;

void MItSelectionList::skipFiltered()
{
    while (mFilter != MFn::kInvalid && mIndex < mList.length()) {
        MObject node;
        mList.getDependNode(mIndex, node);
        if (node.hasFn(mFilter))
            return;
        ++mIndex;
    }
}

bool MItSelectionList::isDone(MStatus* ReturnStatus)
{
    if (ReturnStatus)
        *ReturnStatus = MStatus::kSuccess;
    return mIndex >= mList.length();
}
MStatus MItSelectionList::next()
{
    if (mIndex >= mList.length())
        return MStatus::kFailure;
    ++mIndex;
    skipFiltered();
    return MStatus::kSuccess;
}
MStatus MItSelectionList::reset()
{
    mIndex = 0;
    skipFiltered();
    return MStatus::kSuccess;
}
MStatus MItSelectionList::getDependNode(MObject& depNode) { return mList.getDependNode(mIndex, depNode); }
MStatus MItSelectionList::getDagPath(MDagPath& dagPath, MObject& component)
{
    return mList.getDagPath(mIndex, dagPath, component);
}
MStatus MItSelectionList::getDagPath(MDagPath& dagPath) { return mList.getDagPath(mIndex, dagPath); }
MStatus MItSelectionList::getPlug(MPlug& plug) { return mList.getPlug(mIndex, plug); }
MStatus MItSelectionList::getStrings(MStringArray& array)
{
    MStringArray all;
    MStatus status = mList.getSelectionStrings(all);
    array.clear();
    if (mIndex < all.length())
        array.append(all[mIndex]);
    return status;
}
MItSelectionList::selItemType MItSelectionList::itemType(MStatus* ReturnStatus)
{
    if (ReturnStatus)
        *ReturnStatus = mIndex < mList.length() ? MStatus::kSuccess : MStatus::kFailure;
    MPlug plug;
    if (mList.getPlug(mIndex, plug))
        return kPlugSelectionItem;
    MDagPath path;
    if (mList.getDagPath(mIndex, path))
        return kDagSelectionItem;
    return mIndex < mList.length() ? kDNselectionItem : kUnknownItem;
}
MStatus MItSelectionList::setFilter(MFn::Type filter)
{
    mFilter = filter;
    return reset();
}
bool MItSelectionList::hasComponents(MStatus* ReturnStatus) const
{
    if (ReturnStatus)
        *ReturnStatus = MStatus::kSuccess;
    MDagPath path;
    MObject component;
    return mList.getDagPath(mIndex, path, component) && !component.isNull();
}
