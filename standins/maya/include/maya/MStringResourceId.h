#pragma once
// The key of a localisable string: module, key and default text.

#include <maya/MString.h>

class MStringResourceId
{
public:
    MStringResourceId();
    MStringResourceId(const MString& moduleName, const MString& keyName, const MString& defaultString);
    MStringResourceId(const MStringResourceId& other);
    ~MStringResourceId();
    MStringResourceId& operator=(const MStringResourceId& other);
    MStatus setValues(const MString& moduleName, const MString& keyName, const MString& defaultString);
    MString getKey() const;
    MString getModule() const;
    MString getDefault() const;

private:
    MString mModule;
    MString mKey;
    MString mDefault;
};
