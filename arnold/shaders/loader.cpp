// Library entry of Lumbrix: one shader node type, Tindral.

#include "TindralParameters.h"

#include <ai.h>

#include <cstring>

extern AtNodeMethods* TindralMethods;

node_loader
{
    std::strcpy(node->version, TINDRAL_ARNOLD_VERSION);
    if (i != 0)
        return false;
    node->node_type = AI_NODE_SHADER;
    node->output_type = AI_TYPE_RGB;
    node->name = "Tindral";
    node->methods = TindralMethods;
    return true;
}
