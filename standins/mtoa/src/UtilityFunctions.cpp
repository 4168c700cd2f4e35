#include "common/UtilityFunctions.h"

#include <string>

bool AiNodeDeclareConstant(AtNode* node, const char* name, unsigned int type)
{
    const char* typeName = AiParamGetTypeName(static_cast<AtByte>(type));
    if (!node || !name || !typeName)
        return false;
    const std::string declaration = std::string("constant ") + typeName;
    return AiNodeDeclare(node, name, declaration.c_str());
}
