#include "overrides/MaterialShader.h"

#include "callbacks/ProcArgs.h"
#include "overrides/parseAttributes.h"

#include <PathUtil.h>

#include <Alembic/AbcMaterial/All.h>

#include <exception>

namespace
{

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

AtNode* BuildShaderFromMaterial(const std::string& shaderName, const std::string& nodeName,
                                ProcArgs* args)
{
    if (!args->hasMaterials || !args->materials.valid())
        return nullptr;
    std::string materialName = shaderName;
    if (EndsWith(materialName, ".message"))
        materialName = ReplaceAll(materialName, ".message", "");
    AiMsgDebug("[ABC] Create shader %s from ABC", materialName.c_str());
    try
    {
        Alembic::Abc::IObject child = args->materials.getChild(materialName);
        if (!child.valid() ||
            !Alembic::AbcMaterial::IMaterial::matches(child.getMetaData(), Alembic::Abc::kStrictMatching))
            return nullptr;
        return parseAttributes(child, nodeName, args);
    }
    catch (const std::exception& e)
    {
        // A damaged material: the other look-ups may still find the shader.
        AiMsgWarning("[ABC] Cannot build shader %s from its material: %s", shaderName.c_str(), e.what());
        return nullptr;
    }
}
