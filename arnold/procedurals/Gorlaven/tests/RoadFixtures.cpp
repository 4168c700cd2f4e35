/*
 * Creates procedural nodes bound to the built plug-in, expands them on one thread, and reads the
 * resulting nodes and arrays back by name in forms that tests can compare directly.
 */
#include "RoadFixtures.h"

namespace pelloran_test
{

AtNode* MakeHolder(const std::string& name, const std::string& data)
{
    static const std::string plugin = std::string(PIPELINE_PLUGIN_DIR) + "/Pelloran.so";
    AtNode* node = MakeProcedural(name, data);
    AiNodeSetStr(node, "dso", plugin.c_str());
    AiNodeSetBool(node, "load_at_init", true);
    return node;
}

int ExpandHolders()
{
    return AiStandinExpandProcedurals(1);
}

AtNode* Find(const std::string& name)
{
    return AiNodeLookUpByName(name.c_str());
}

std::string TypeOf(const std::string& name)
{
    const AtNode* node = Find(name);
    return node ? AiNodeEntryGetName(AiNodeGetNodeEntry(node)) : "";
}

std::vector<float> Floats(const AtArray* array)
{
    std::vector<float> values;
    if (!array)
        return values;
    // Arrays store one key's elements after another, so a flat index up to elements times keys
    // covers the motion keys too. A null array gives an empty list.
    for (unsigned i = 0; i < array->nelements * array->nkeys; ++i)
        values.push_back(AiArrayGetFlt(array, i));
    return values;
}

std::vector<float> Points(const AtArray* array)
{
    std::vector<float> values;
    if (!array)
        return values;
    for (unsigned i = 0; i < array->nelements * array->nkeys; ++i)
    {
        const AtPoint p = AiArrayGetPnt(array, i);
        // Two points become six floats: x, y, z, x, y, z.
        values.insert(values.end(), {p.x, p.y, p.z});
    }
    return values;
}

} // namespace pelloran_test
