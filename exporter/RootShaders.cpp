#include "RootShaders.h"

namespace
{

AtNodeSet UniverseShaders()
{
    AtNodeSet shaders;
    AtNodeIterator* it = AiUniverseGetNodeIterator(AI_NODE_SHADER);
    while (!AiNodeIteratorFinished(it))
    {
        AtNode* node = AiNodeIteratorGetNext(it);
        if (node)
            shaders.insert(node);
    }
    AiNodeIteratorDestroy(it);
    return shaders;
}

} // namespace

AtNodeSet FindRootShaders()
{
    const AtNodeSet shaders = UniverseShaders();
    AtNodeSet roots = shaders;
    for (AtNode* shader : shaders)
    {
        AtNodeSet upstream;
        CollectUpstreamNodes(shader, upstream);
        for (AtNode* node : upstream)
            roots.erase(node);
    }

    // Every shader should now lie in the network of some root; those that do
    // not sit on a cycle that feeds no root and would silently be lost.
    AtNodeSet exported;
    for (AtNode* root : roots)
    {
        exported.insert(root);
        CollectUpstreamNodes(root, exported);
    }
    for (AtNode* shader : shaders)
    {
        if (!exported.count(shader))
            AiMsgWarning("[EXPORT] %s belongs to a shader cycle that feeds no root shader; it is not exported",
                         SafeString(AiNodeGetName(shader)));
    }
    return roots;
}
