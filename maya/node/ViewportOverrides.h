#pragma once
// What the viewport takes from a holder's override documents: which objects are
// drawn, which are filtered out by the selection path, and the colour each
// shader assignment gives.
//
// The holder's compute fills one ViewportOverrides per node; the drawables read
// it through the draw state. Override values of any JSON kind are read without
// exceptions: a "visibility" without an integer reading is passed over, a
// "forceVisible" follows the JSON truth rule.

#include <Alembic/Abc/IObject.h>

#include <json/json.h>

#include <maya/MColor.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ViewportOverrides
{
    // The merged attribute overrides are not empty.
    bool hasAttributes = false;
    // Keys of attributes whose parameters name "visibility" or "forceVisible",
    // each once, ascending.
    std::vector<std::string> visibilityPaths;
    // The merged attribute overrides: key (object path, pattern or tag) to
    // parameter values.
    Json::Value attributes;
    // Viewport colour per assignation key (object path or wildcard pattern).
    std::map<std::string, MColor> shaderColors;
};

// Replaces the attribute part of overrides with the merged attribute overrides
// (a value that is no object counts as empty) and lists their visibility keys.
void SetViewportAttributes(ViewportOverrides& overrides, const Json::Value& attributes);

// True when the object is shown by its own Alembic visibility at time (when
// visible is set: the drawable is not hidden by an ancestor), or when the first
// "/" key occurring in its full name that has "forceVisible" says so.
bool IsForceVisible(Alembic::Abc::IObject object, double time, const ViewportOverrides* overrides,
                    bool visible);

// IsForceVisible, and no "/" key containing the object's full name (whole
// segments) sets "visibility" to a ray mask of 128 or less.
bool IsObjectDrawn(Alembic::Abc::IObject object, double time, const ViewportOverrides* overrides,
                   bool visible);

// The low 16 bits of an override "visibility" read as an integer by its kind:
// signed and unsigned integers as they are, reals truncated, booleans 0 or 1,
// null 0. Strings, arrays, objects and reals beyond the 64-bit range have no
// reading.
std::optional<uint16_t> VisibilityRayMask(const Json::Value& value);

// True when one path of the selection text (a JSON array of "/" paths) equals
// the first "/"-separated segments of fullName, empty segments included. A text
// that is not JSON, or not an array, admits nothing.
bool SelectionContainsPath(const std::string& fullName, const std::string& selection);
