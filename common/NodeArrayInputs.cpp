/*
 * Turns input names such as "inputs[2]" into elements of NODE array parameters and sets the
 * gathered elements as arrays. ParseNodeArrayElement yields a parameter and an index,
 * AddNodeArrayInput collects the source under them, and SetNodeArrayInputs writes the lists once
 * collecting is done. The index bound is checked in the parsing step only.
 */
#include "NodeArrayInputs.h"

#include <boost/regex.hpp>

#include <stdexcept>

namespace common
{

NodeArrayElement ParseNodeArrayElement(const AtNode* node, const std::string& input, std::string* parameter,
                                       unsigned long* index)
{
    static const boost::regex elementPattern("(.*)\\[([\\d]+)\\]");
    boost::smatch match;
    try
    {
        // The search is not anchored at the end, so "inputs[1].r" gives "inputs" and 1, and the
        // component is dropped.
        if (!boost::regex_search(input, match, elementPattern))
            return NodeArrayElement::None;
    }
    catch (const std::runtime_error&)
    {
        // An input name too long for the matcher names no element.
        return NodeArrayElement::None;
    }
    const std::string base = match[1].str();
    const AtParamEntry* entry = AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(node), base.c_str());
    if (!entry || AiParamGetType(entry) != AI_TYPE_ARRAY)
        return NodeArrayElement::None;
    const AtArray* current = AiNodeGetArray(node, base.c_str());
    if (!current || current->type != AI_TYPE_NODE)
        return NodeArrayElement::None;
    // Digit by digit, so that no number of digits can overflow.
    unsigned long value = 0;
    for (char c : match[2].str())
    {
        value = value * 10 + static_cast<unsigned long>(c - '0');
        if (value > kMaxNodeArrayElement)
            return NodeArrayElement::OutOfRange;
    }
    *parameter = base;
    *index = value;
    return NodeArrayElement::Element;
}

void AddNodeArrayInput(NodeArrayInputs* inputs, const std::string& parameter, unsigned long index, AtNode* source)
{
    std::vector<AtNode*>& elements = (*inputs)[parameter];
    // Index 2 on an empty list gives null, null, source; an index already filled is overwritten.
    if (elements.size() < index + 1)
        elements.resize(index + 1, nullptr);
    elements[index] = source;
}

void SetNodeArrayInputs(AtNode* node, const NodeArrayInputs& inputs)
{
    for (const auto& entry : inputs)
    {
        AtArray* array = AiArrayAllocate(static_cast<AtUInt32>(entry.second.size()), 1, AI_TYPE_NODE);
        for (size_t i = 0; i < entry.second.size(); ++i)
            AiArraySetPtr(array, static_cast<AtUInt32>(i), entry.second[i]);
        // The new array replaces the node's whole array, so elements missing from the list are not
        // kept.
        AiNodeSetArray(node, entry.first.c_str(), array);
    }
}

} // namespace common
