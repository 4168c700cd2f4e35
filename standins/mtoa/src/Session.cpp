#include "MtoaSession.h"

#include "BuiltinTranslators.h"

#include <maya/MAnimControl.h>
#include <maya/MFnDependencyNode.h>

#include <MayaStandin.h>

#include <algorithm>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace mtoastandin
{
namespace
{
Session* g_current = nullptr;

// Makes the session current while a translator runs, and restores the outer one.
class CurrentScope
{
public:
    explicit CurrentScope(Session* session) : m_outer(g_current) { g_current = session; }
    ~CurrentScope() { g_current = m_outer; }

private:
    Session* m_outer;
};
} // namespace

Session* CurrentSession()
{
    return g_current;
}

Session::Session()
{
    if (!AiUniverseIsActive()) {
        AiBegin();
        m_beganUniverse = true;
    }
}

Session::~Session()
{
    m_exported.clear();
    for (size_t i = 0; i < m_extensions.size(); ++i) {
        void* library = m_libraries[i];
        auto deinitialize = reinterpret_cast<TDeinitializeExtension>(dlsym(library, "deinitializeExtension"));
        if (deinitialize)
            deinitialize(*m_extensions[i]);
    }
    m_extensions.clear();
    for (void* library : m_libraries)
        dlclose(library);
    if (m_beganUniverse)
        AiEnd();
}

bool Session::LoadExtension(const std::string& libraryPath, std::string* error)
{
    void* library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        if (error)
            *error = std::string("cannot load extension ") + libraryPath + ": " + dlerror();
        return false;
    }
    auto initialize = reinterpret_cast<TInitializeExtension>(dlsym(library, "initializeExtension"));
    if (!initialize) {
        if (error)
            *error = "extension " + libraryPath + " has no initializeExtension";
        dlclose(library);
        return false;
    }
    m_extensions.push_back(std::unique_ptr<CExtension>(new CExtension(MString(libraryPath.c_str()))));
    m_libraries.push_back(library);
    CExtension& extension = *m_extensions.back();
    {
        CurrentScope scope(this);
        initialize(extension);
    }
    // Each translator's node initializer, once for its Maya node type.
    for (const CExtension::TranslatorRecord& record : extension.Translators()) {
        m_registered.push_back(Registered{&extension, record});
        if (record.nodeInitializer) {
            CurrentScope scope(this);
            record.nodeInitializer(CAbTranslator(record.translatorName, "", record.mayaType,
                                                 extension.GetExtensionName()));
        }
    }
    return true;
}

const Session::Registered* Session::FindTranslator(const MString& mayaType) const
{
    for (const Registered& registered : m_registered)
        if (registered.record.mayaType == mayaType)
            return &registered;
    return nullptr;
}

CNodeTranslator* Session::MakeTranslator(const MObject& mayaNode)
{
    MFnDependencyNode fnNode(mayaNode);
    const MString type = fnNode.typeName();
    CNodeTranslator* translator = nullptr;
    MString name;
    if (const Registered* registered = FindTranslator(type)) {
        translator = static_cast<CNodeTranslator*>(registered->record.creator());
        // An unnamed translator is known by its Maya node type.
        name = registered->record.translatorName.length() ? registered->record.translatorName : type;
    } else {
        translator = MakeBuiltinTranslator(type);
        name = type;
    }
    if (translator)
        translator->Init(this, mayaNode, name);
    return translator;
}

AtNode* Session::ExportNode(const MObject& mayaNode, CNodeTranslator** outTranslator)
{
    if (outTranslator)
        *outTranslator = nullptr;
    for (const Exported& exported : m_exported)
        if (exported.node == mayaNode) {
            if (outTranslator)
                *outTranslator = exported.translator.get();
            return exported.root;
        }
    CNodeTranslator* translator = MakeTranslator(mayaNode);
    if (!translator)
        return nullptr;
    m_exported.push_back(Exported{mayaNode, std::unique_ptr<CNodeTranslator>(translator), nullptr});
    const size_t index = m_exported.size() - 1;
    CurrentScope scope(this);
    AtNode* root = translator->CreateArnoldNodes();
    m_exported[index].root = root;
    if (root) {
        m_step = 0;
        translator->Export(root);
        if (m_motion.enabled) {
            const MTime current = MAnimControl::currentTime();
            for (unsigned int step = 0; step < m_motion.steps; ++step) {
                m_step = step;
                if (step < m_stepTimes.size())
                    MAnimControl::setCurrentTime(m_stepTimes[step]);
                translator->ExportMotion(root, step);
            }
            MAnimControl::setCurrentTime(current);
            m_step = 0;
        }
    }
    if (outTranslator)
        *outTranslator = translator;
    return root;
}

bool Session::Update(const MObject& mayaNode)
{
    for (Exported& exported : m_exported)
        if (exported.node == mayaNode) {
            if (!exported.root)
                return false;
            CurrentScope scope(this);
            exported.translator->Update(exported.root);
            return true;
        }
    return false;
}

AtNode* Session::ArnoldNode(const MObject& mayaNode) const
{
    for (const Exported& exported : m_exported)
        if (exported.node == mayaNode)
            return exported.root;
    return nullptr;
}

CNodeTranslator* Session::Translator(const MObject& mayaNode) const
{
    for (const Exported& exported : m_exported)
        if (exported.node == mayaNode)
            return exported.translator.get();
    return nullptr;
}

bool Session::IsMotionBlurEnabled(int type) const
{
    return m_motion.enabled && (m_motion.mask & type & 0xFFFF) != 0;
}

unsigned int Session::ExportScene()
{
    // Registered types in registration order, the nodes of each in creation order.
    unsigned int count = 0;
    std::vector<std::string> types;
    for (const Registered& registered : m_registered) {
        const std::string type = registered.record.mayaType.asChar();
        if (std::find(types.begin(), types.end(), type) != types.end())
            continue;
        types.push_back(type);
        for (const MObject& node : mayatest::nodesOfType(registered.record.mayaType)) {
            if (Translator(node))
                continue;
            ExportNode(node);
            ++count;
        }
    }
    return count;
}
} // namespace mtoastandin
