#pragma once
// Connections of a rebuilt shader network into elements of NODE array
// parameters ("inputs[2]", "inputs[1].r"): such an input fills one element of
// the array instead of being linked. Shared by the procedural's network
// builder and the Tindral shader node.

#include <ai.h>

#include <map>
#include <string>
#include <vector>

namespace common
{

// Elements beyond this index are refused: a damaged archive must not make the
// builder allocate without bound.
const unsigned long kMaxNodeArrayElement = 65535;

enum class NodeArrayElement
{
    None,        // the input names no element of a NODE array of the node
    Element,     // parameter and index name the element
    OutOfRange,  // an element whose index lies beyond kMaxNodeArrayElement
};

// Whether input names an element of a NODE array parameter of node; on
// Element, parameter and index name it.
NodeArrayElement ParseNodeArrayElement(const AtNode* node, const std::string& input, std::string* parameter,
                                       unsigned long* index);

// Array parameter name to the nodes connected into its elements, in element
// order, gaps null.
typedef std::map<std::string, std::vector<AtNode*>> NodeArrayInputs;

// Puts source at element index of parameter, growing the list with nulls.
void AddNodeArrayInput(NodeArrayInputs* inputs, const std::string& parameter, unsigned long index, AtNode* source);

// Sets each collected list as the node's NODE array of that name.
void SetNodeArrayInputs(AtNode* node, const NodeArrayInputs& inputs);

} // namespace common

using common::AddNodeArrayInput;
using common::kMaxNodeArrayElement;
using common::NodeArrayElement;
using common::NodeArrayInputs;
using common::ParseNodeArrayElement;
using common::SetNodeArrayInputs;
