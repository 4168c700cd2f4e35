// Writing Arnold shader networks into Alembic materials.
//
// The routines below turn the nodes of a loaded Arnold scene into the content
// of one material of a material library: they collect the nodes upstream of a
// node, and for each node of a network they write its parameters as typed
// properties, its links as connections and its non-default values as
// interface mappings. They never walk the scene themselves and keep no state
// between calls. Alembic errors propagate to the caller.

#ifndef ABC_EXPORTER_UTILS_H
#define ABC_EXPORTER_UTILS_H

#include <ai.h>

#include <Alembic/Abc/All.h>
#include <Alembic/AbcMaterial/All.h>

#include <set>
#include <string>
#include <vector>

// Ordered set of Arnold node handles (ordered by handle value).
typedef std::set<AtNode*> AtNodeSet;

// Name of a network node inside the material of root shader `rootName`:
// root name, ":", node name, then every ".message" removed and every "."
// left replaced by "_".
std::string NetworkNodeName(const std::string& rootName, const std::string& nodeName);

// Name of an interface parameter: the node's own name, ":", the parameter.
std::string InterfaceParameterName(const std::string& nodeName, const std::string& paramName);

// Component names of a parameter type ("r g b", "r g b a", "x y z", "x y");
// empty for types without components.
const std::vector<std::string>& ComponentNames(int type);

// Name of the component `component` of an output of type `outputType`;
// "" for the whole output (-1) and for anything that has no name.
std::string OutputComponentName(int outputType, int component);

// Decimal text of an integer.
std::string ToString(int value);
std::string ToString(unsigned int value);

// Text of a float metadata value: nine significant digits ("%.9g"), "nan"
// and "inf" with a leading "-" when negative.
std::string FloatMetadataText(float value);

// Text never null: Arnold may hand out null strings, which count as empty.
inline const char* SafeString(const char* text) { return text ? text : ""; }

// Adds every node upstream of `node` to `nodes`. A node is walked only when
// it is first inserted, so networks whose links form a cycle end. The node
// the walk starts from is added only when a link path leads back to it.
void CollectUpstreamNodes(AtNode* node, AtNodeSet& nodes);

// Writes one parameter (or, for `paramName` of the form "p[i]", one array
// element) of `node`: its links as connections, otherwise its value.
void ExportParameter(AtNode* node, int paramType, Alembic::AbcMaterial::OMaterial material,
                     std::string nodeName, std::string paramName, std::string rootName);

// Writes the connection that feeds `inputName` of `node`.
void ExportLink(AtNode* node, Alembic::AbcMaterial::OMaterial material, std::string nodeName,
                std::string inputName, std::string rootName);

// Writes the value of a scalar parameter as a typed property and, when
// `withInterface` is set and the value is not the default, maps it onto the
// material's interface.
void ExportParameterValue(AtNode* node, Alembic::AbcMaterial::OMaterial material, int paramType,
                          std::string nodeName, std::string paramName, bool withInterface = true);

// True when the node's value of a declared parameter equals its default.
bool IsDefaultValue(AtNode* node, const std::string& paramName);

// Writes every element of the first motion key of `array` as one array
// property. A null array counts as an empty one of `elementType`; otherwise
// the array's own element type is used.
void ExportArrayParameter(std::string paramName, AtArray* array, Alembic::AbcMaterial::OMaterial material,
                          std::string nodeName, int elementType = -1);

// Writes the connection of one array element: a non-null node of a node or
// pointer array, or a link into the whole element.
void ExportArrayElementLinks(AtNode* node, std::string paramName, AtArray* array, unsigned int index,
                             Alembic::AbcMaterial::OMaterial material, std::string nodeName,
                             std::string rootName);

#endif
