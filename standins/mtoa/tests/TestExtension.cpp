// An extension library for the stand-in's tests: a translator for Maya's
// lambert that records, on its Arnold node, the calls the session made.

#include "attributes/AttrHelper.h"
#include "extension/Extension.h"
#include "translators/shader/ShaderTranslator.h"

#include <string>

namespace
{
class RecordingTranslator : public CShaderTranslator
{
public:
    static void* creator() { return new RecordingTranslator; }
    // Proof that the initializer ran once for the type: an attribute on it.
    static void NodeInitializer(CAbTranslator context)
    {
        CExtensionAttrHelper helper(context.maya, nullptr, "ai_");
        CAttrData data;
        data.name = std::string("initializedFor_" + std::string(context.name.asChar())).c_str();
        data.shortName = "ifr";
        helper.MakeInputBoolean(data);
    }
    AtNode* CreateArnoldNodes() override
    {
        AtNode* node = AddArnoldNode("utility");
        AiNodeDeclare(node, "calls", "constant STRING");
        Record(node, "create");
        return node;
    }
    void Export(AtNode* node) override { Record(node, "export"); }
    void ExportMotion(AtNode* node, unsigned int step) override { Record(node, "motion" + std::to_string(step)); }
    void Update(AtNode* node) override { Record(node, "update"); }

private:
    static void Record(AtNode* node, const std::string& call)
    {
        std::string calls = AiNodeGetStr(node, "calls");
        AiNodeSetStr(node, "calls", (calls.empty() ? call : calls + " " + call).c_str());
    }
};
} // namespace

extern "C" {
DLLEXPORT void initializeExtension(CExtension& extension)
{
    extension.Requires("lambertPlugin");
    extension.RegisterTranslator("lambert", "recorder", RecordingTranslator::creator,
                                 RecordingTranslator::NodeInitializer);
}
DLLEXPORT void deinitializeExtension(CExtension&)
{
}
}
