#pragma once
// The table of localisable strings.

#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>
#include <maya/MStringResourceId.h>

class MStringResource
{
public:
    // The text registered (or localised) under the id; the id's default text
    // when there is none (status kSuccess either way).
    static MString getString(const MStringResourceId& id, MStatus& status);
    static MString getString(const MStringResourceId& id, const MStringArray& args, MString& result,
                             MStatus& status);
    // Registers the id's default text; a text already there is kept.
    static MStatus registerString(const MStringResourceId& id);
};
