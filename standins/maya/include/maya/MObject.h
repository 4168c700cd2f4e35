#pragma once
// A handle to something Maya owns: a node, an attribute, a data object or a
// plug-in. Copies refer to the same thing.

#include <maya/MFn.h>
#include <maya/MTypes.h>

#include <memory>

namespace mayastandin { struct ObjectImpl; }

class MObject
{
public:
    MObject();
    MObject(const MObject& other);
    MObject& operator=(const MObject& other);
    ~MObject();

    bool hasFn(MFn::Type fs) const;
    bool isNull() const;
    MFn::Type apiType() const;
    const char* apiTypeStr() const;

    bool operator==(const MObject& other) const;
    bool operator!=(const MObject& other) const;

    static const MObject kNullObj;

    // The stand-in's own access to what the handle refers to.
    explicit MObject(std::shared_ptr<mayastandin::ObjectImpl> impl);
    const std::shared_ptr<mayastandin::ObjectImpl>& standinImpl() const { return mImpl; }

private:
    std::shared_ptr<mayastandin::ObjectImpl> mImpl;
};
