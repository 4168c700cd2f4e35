// Arrays, argument lists and small records.
#include <maya/MArgList.h>
#include <maya/MDagPathArray.h>
#include <maya/MIntArray.h>
#include <maya/MObjectArray.h>
#include <maya/MPlugArray.h>
#include <maya/MStringArray.h>
#include <maya/MStringResourceId.h>
#include <maya/MSyntax.h>
#include <maya/MTypeId.h>

#include "StandinRecorder.h"

#include <climits>
#include <cstring>
#include <iostream>

namespace {

template <typename Vector, typename T>
MStatus setAt(Vector& items, const T& element, unsigned int index)
{
    if (index >= items.size())
        return MStatus::kFailure;
    items[index] = element;
    return MStatus::kSuccess;
}

template <typename Vector>
MStatus removeAt(Vector& items, unsigned int index)
{
    if (index >= items.size())
        return MStatus::kFailure;
    items.erase(items.begin() + index);
    return MStatus::kSuccess;
}

template <typename Vector, typename T>
MStatus insertAt(Vector& items, const T& element, unsigned int index)
{
    if (index > items.size())
        return MStatus::kFailure;
    items.insert(items.begin() + index, element);
    return MStatus::kSuccess;
}

}  // namespace

// MStringArray
MStringArray::MStringArray() = default;
MStringArray::MStringArray(const MStringArray& other) = default;
MStringArray::MStringArray(unsigned int initialSize, const MString& initialValue) : mItems(initialSize, initialValue) {}
MStringArray::MStringArray(const MString strings[], unsigned int count) : mItems(strings, strings + count) {}
MStringArray::~MStringArray() = default;
MStringArray& MStringArray::operator=(const MStringArray& other) = default;
const MString& MStringArray::operator[](unsigned int index) const { return mItems[index]; }
MString& MStringArray::operator[](unsigned int index) { return mItems[index]; }
MStatus MStringArray::set(const MString& element, unsigned int index) { return setAt(mItems, element, index); }
MStatus MStringArray::set(const char* element, unsigned int index) { return setAt(mItems, MString(element), index); }
MStatus MStringArray::setLength(unsigned int length) { mItems.resize(length); return MStatus::kSuccess; }
unsigned int MStringArray::length() const { return unsigned(mItems.size()); }
MStatus MStringArray::remove(unsigned int index) { return removeAt(mItems, index); }
MStatus MStringArray::insert(const MString& element, unsigned int index) { return insertAt(mItems, element, index); }
MStatus MStringArray::append(const MString& element) { mItems.push_back(element); return MStatus::kSuccess; }
MStatus MStringArray::clear() { mItems.clear(); return MStatus::kSuccess; }
int MStringArray::indexOf(const MString& element) const
{
    for (size_t i = 0; i < mItems.size(); ++i)
        if (mItems[i] == element)
            return int(i);
    return -1;
}
std::ostream& operator<<(std::ostream& out, const MStringArray& array)
{
    out << "[";
    for (unsigned int i = 0; i < array.length(); ++i)
        out << (i ? ", " : "") << array[i];
    return out << "]";
}

// MIntArray
MIntArray::MIntArray() = default;
MIntArray::MIntArray(const MIntArray& other) = default;
MIntArray::MIntArray(unsigned int initialSize, int initialValue) : mItems(initialSize, initialValue) {}
MIntArray::MIntArray(const int values[], unsigned int count) : mItems(values, values + count) {}
MIntArray::~MIntArray() = default;
MIntArray& MIntArray::operator=(const MIntArray& other) = default;
int MIntArray::operator[](unsigned int index) const { return mItems[index]; }
int& MIntArray::operator[](unsigned int index) { return mItems[index]; }
MStatus MIntArray::set(int element, unsigned int index) { return setAt(mItems, element, index); }
MStatus MIntArray::setLength(unsigned int length) { mItems.resize(length); return MStatus::kSuccess; }
unsigned int MIntArray::length() const { return unsigned(mItems.size()); }
MStatus MIntArray::remove(unsigned int index) { return removeAt(mItems, index); }
MStatus MIntArray::insert(int element, unsigned int index) { return insertAt(mItems, element, index); }
MStatus MIntArray::append(int element) { mItems.push_back(element); return MStatus::kSuccess; }
MStatus MIntArray::clear() { mItems.clear(); return MStatus::kSuccess; }

// MObjectArray
MObjectArray::MObjectArray() = default;
MObjectArray::MObjectArray(const MObjectArray& other) = default;
MObjectArray::MObjectArray(unsigned int initialSize, const MObject& initialValue) : mItems(initialSize, initialValue) {}
MObjectArray::~MObjectArray() = default;
MObjectArray& MObjectArray::operator=(const MObjectArray& other) = default;
const MObject& MObjectArray::operator[](unsigned int index) const { return mItems[index]; }
MObject& MObjectArray::operator[](unsigned int index) { return mItems[index]; }
MStatus MObjectArray::set(const MObject& element, unsigned int index) { return setAt(mItems, element, index); }
MStatus MObjectArray::setLength(unsigned int length) { mItems.resize(length); return MStatus::kSuccess; }
unsigned int MObjectArray::length() const { return unsigned(mItems.size()); }
MStatus MObjectArray::remove(unsigned int index) { return removeAt(mItems, index); }
MStatus MObjectArray::insert(const MObject& element, unsigned int index) { return insertAt(mItems, element, index); }
MStatus MObjectArray::append(const MObject& element) { mItems.push_back(element); return MStatus::kSuccess; }
MStatus MObjectArray::clear() { mItems.clear(); return MStatus::kSuccess; }

// MPlugArray
MPlugArray::MPlugArray() = default;
MPlugArray::MPlugArray(const MPlugArray& other) = default;
MPlugArray::MPlugArray(unsigned int initialSize, const MPlug& initialValue) : mItems(initialSize, initialValue) {}
MPlugArray::~MPlugArray() = default;
MPlugArray& MPlugArray::operator=(const MPlugArray& other) = default;
const MPlug& MPlugArray::operator[](unsigned int index) const { return mItems[index]; }
MPlug& MPlugArray::operator[](unsigned int index) { return mItems[index]; }
MStatus MPlugArray::set(const MPlug& element, unsigned int index) { return setAt(mItems, element, index); }
MStatus MPlugArray::setLength(unsigned int length) { mItems.resize(length); return MStatus::kSuccess; }
unsigned int MPlugArray::length() const { return unsigned(mItems.size()); }
MStatus MPlugArray::remove(unsigned int index) { return removeAt(mItems, index); }
MStatus MPlugArray::insert(const MPlug& element, unsigned int index) { return insertAt(mItems, element, index); }
MStatus MPlugArray::append(const MPlug& element) { mItems.push_back(element); return MStatus::kSuccess; }
void MPlugArray::clear() { mItems.clear(); }

// MDagPathArray
MDagPathArray::MDagPathArray() = default;
MDagPathArray::MDagPathArray(const MDagPathArray& other) = default;
MDagPathArray::~MDagPathArray() = default;
MDagPathArray& MDagPathArray::operator=(const MDagPathArray& other) = default;
const MDagPath& MDagPathArray::operator[](unsigned int index) const { return mItems[index]; }
MDagPath& MDagPathArray::operator[](unsigned int index) { return mItems[index]; }
MStatus MDagPathArray::set(const MDagPath& element, unsigned int index) { return setAt(mItems, element, index); }
MStatus MDagPathArray::setLength(unsigned int length) { mItems.resize(length); return MStatus::kSuccess; }
unsigned int MDagPathArray::length() const { return unsigned(mItems.size()); }
MStatus MDagPathArray::remove(unsigned int index) { return removeAt(mItems, index); }
MStatus MDagPathArray::insert(const MDagPath& element, unsigned int index) { return insertAt(mItems, element, index); }
MStatus MDagPathArray::append(const MDagPath& element) { mItems.push_back(element); return MStatus::kSuccess; }
void MDagPathArray::clear() { mItems.clear(); }

// MTypeId
MTypeId::MTypeId() : mId(0) {}
MTypeId::MTypeId(unsigned int id) : mId(id) {}
MTypeId::MTypeId(unsigned int prefix, unsigned int id) : mId((prefix << 8) | (id & 0xff)) {}
MTypeId::MTypeId(const MTypeId& other) = default;
MTypeId::~MTypeId() = default;
MTypeId& MTypeId::operator=(const MTypeId& other) = default;
bool MTypeId::operator==(const MTypeId& other) const { return mId == other.mId; }
bool MTypeId::operator!=(const MTypeId& other) const { return mId != other.mId; }
unsigned int MTypeId::id(MStatus* ReturnStatus) const
{
    if (ReturnStatus)
        *ReturnStatus = MStatus::kSuccess;
    return mId;
}

// MArgList
const unsigned int MArgList::kInvalidArgIndex = UINT_MAX;
MArgList::MArgList() = default;
MArgList::MArgList(const MArgList& other) = default;
MArgList::~MArgList() = default;
MArgList& MArgList::operator=(const MArgList& other) = default;

namespace {
bool argAt(const std::vector<MString>& args, unsigned int index, MStatus* ReturnStatus)
{
    bool ok = index < args.size();
    if (ReturnStatus)
        *ReturnStatus = ok ? MStatus::kSuccess : MStatus::kInvalidParameter;
    return ok;
}
}  // namespace

unsigned int MArgList::length(MStatus* ReturnStatus) const
{
    if (ReturnStatus)
        *ReturnStatus = MStatus::kSuccess;
    return unsigned(mArgs.size());
}
bool MArgList::asBool(unsigned int index, MStatus* ReturnStatus) const
{
    if (!argAt(mArgs, index, ReturnStatus))
        return false;
    const MString& a = mArgs[index];
    return a == "true" || a == "on" || a == "yes" || (a.isDouble() && a.asDouble() != 0.0);
}
int MArgList::asInt(unsigned int index, MStatus* ReturnStatus) const
{
    if (!argAt(mArgs, index, ReturnStatus))
        return 0;
    if (!mArgs[index].isDouble()) {
        if (ReturnStatus)
            *ReturnStatus = MStatus::kInvalidParameter;
        return 0;
    }
    return int(mArgs[index].asDouble());
}
double MArgList::asDouble(unsigned int index, MStatus* ReturnStatus) const
{
    if (!argAt(mArgs, index, ReturnStatus))
        return 0.0;
    if (!mArgs[index].isDouble()) {
        if (ReturnStatus)
            *ReturnStatus = MStatus::kInvalidParameter;
        return 0.0;
    }
    return mArgs[index].asDouble();
}
MString MArgList::asString(unsigned int index, MStatus* ReturnStatus) const
{
    if (mayastandin::takeInjectedFailure("MArgList::asString", ReturnStatus))
        return MString();
    if (!argAt(mArgs, index, ReturnStatus))
        return MString();
    return mArgs[index];
}
MStringArray MArgList::asStringArray(unsigned int& index, MStatus* ReturnStatus) const
{
    MStringArray out;
    if (!argAt(mArgs, index, ReturnStatus))
        return out;
    mArgs[index].split(' ', out);
    ++index;
    return out;
}
unsigned int MArgList::flagIndex(const char* shortFlag, const char* longFlag) const
{
    for (size_t i = 0; i < mArgs.size(); ++i) {
        const char* a = mArgs[i].asChar();
        if (a[0] != '-')
            continue;
        if ((shortFlag && std::strcmp(a + 1, shortFlag[0] == '-' ? shortFlag + 1 : shortFlag) == 0) ||
            (longFlag && std::strcmp(a + 1, longFlag[0] == '-' ? longFlag + 1 : longFlag) == 0))
            return unsigned(i);
    }
    return kInvalidArgIndex;
}
MStatus MArgList::addArg(bool arg) { mArgs.push_back(MString(arg ? "true" : "false")); return MStatus::kSuccess; }
MStatus MArgList::addArg(int arg) { mArgs.push_back(MString() + arg); return MStatus::kSuccess; }
MStatus MArgList::addArg(double arg) { mArgs.push_back(MString() + arg); return MStatus::kSuccess; }
MStatus MArgList::addArg(const MString& arg) { mArgs.push_back(arg); return MStatus::kSuccess; }

// MSyntax
MSyntax::MSyntax() : mFlagCount(0) {}
MSyntax::MSyntax(const MSyntax& other) = default;
MSyntax::~MSyntax() = default;
MSyntax& MSyntax::operator=(const MSyntax& other) = default;
MStatus MSyntax::addFlag(const char*, const char*, MArgType, MArgType, MArgType) { ++mFlagCount; return MStatus::kSuccess; }
MStatus MSyntax::addArg(MArgType) { return MStatus::kSuccess; }
void MSyntax::useSelectionAsDefault(bool) {}
MStatus MSyntax::setObjectType(MObjectFormat, unsigned int) { return MStatus::kSuccess; }
void MSyntax::enableQuery(bool) {}
void MSyntax::enableEdit(bool) {}

// MStringResourceId
MStringResourceId::MStringResourceId() = default;
MStringResourceId::MStringResourceId(const MString& moduleName, const MString& keyName, const MString& defaultString)
    : mModule(moduleName), mKey(keyName), mDefault(defaultString) {}
MStringResourceId::MStringResourceId(const MStringResourceId& other) = default;
MStringResourceId::~MStringResourceId() = default;
MStringResourceId& MStringResourceId::operator=(const MStringResourceId& other) = default;
MStatus MStringResourceId::setValues(const MString& moduleName, const MString& keyName, const MString& defaultString)
{
    mModule = moduleName;
    mKey = keyName;
    mDefault = defaultString;
    return MStatus::kSuccess;
}
MString MStringResourceId::getKey() const { return mKey; }
MString MStringResourceId::getModule() const { return mModule; }
MString MStringResourceId::getDefault() const { return mDefault; }
