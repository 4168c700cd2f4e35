#pragma once
// Maya's render view window.

#include <maya/MStatus.h>

class MRenderView
{
public:
    // True when Maya's interface (and so its render view editor) is up.
    static bool doesRenderEditorExist();
};
