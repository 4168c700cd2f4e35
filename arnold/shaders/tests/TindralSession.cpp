/*
 * Runs each test inside its own Arnold session and reads results back from the universe and from
 * the captured log. SetUp starts the capture, then the session, then loads both plug-ins; TearDown
 * undoes this in reverse. In between, a test creates a node, renders to initialise or update it,
 * and then evaluates it or counts log lines, all of which draw on the one capture.
 */
#include "TindralSession.h"

#include <dlfcn.h>

#include <sstream>

namespace
{

const char* const kLumbrixPath = PIPELINE_PLUGIN_DIR "/Lumbrix.so";

} // namespace

void TindralSession::SetUp()
{
    m_capture.reset(new AiStandinMessageCapture);
    AiBegin();
    AiLoadPlugin(kLumbrixPath);
    AiLoadPlugin(LUMBRIX_PROBE_PLUGIN);
    ASSERT_NE(AiNodeEntryLookUp("Tindral"), nullptr) << LogText();
    ASSERT_NE(AiNodeEntryLookUp("tindral_probe"), nullptr) << LogText();
    // Lines logged while loading are dropped, so a test's counts start from zero.
    ClearLog();
}

void TindralSession::TearDown()
{
    AiEnd();
    m_capture.reset();
}

AtNode* TindralSession::MakeTindral(const std::string& name, const std::string& file, const std::string& shader)
{
    AtNode* node = AiNode("Tindral");
    // Not ASSERT_NE, which needs a function returning void.
    EXPECT_NE(node, nullptr);
    AiNodeSetStr(node, "name", name.c_str());
    AiNodeSetStr(node, "file", file.c_str());
    AiNodeSetStr(node, "shader", shader.c_str());
    return node;
}

void TindralSession::Render()
{
    EXPECT_EQ(AiRender(), AI_SUCCESS);
}

void TindralSession::InitializeAgain(AtNode* node)
{
    AtNodeLib record;
    ASSERT_TRUE(LoadTindralRecord(0, &record));
    const AtNodeMethods* methods = static_cast<const AtNodeMethods*>(record.methods);
    methods->cmethods->Initialize(node, AiNodeGetParams(node));
}

AtRGB TindralSession::Evaluate(AtNode* node)
{
    AtShaderGlobals* sg = AiShaderGlobals();
    AiShaderEvaluate(node, sg);
    // Copied out first, since the globals are destroyed before returning.
    const AtRGB result = sg->out.RGB;
    AiShaderGlobalsDestroy(sg);
    return result;
}

int TindralSession::CountLogged(int logmask, const std::string& text) const
{
    int count = 0;
    for (const AiStandinMessage& m : m_capture->Messages())
        if ((m.logmask & logmask) && m.text.find(text) != std::string::npos)
            ++count;
    return count;
}

int TindralSession::CountKind(int logmask) const
{
    // An empty text is found in every string, so the mask alone decides.
    return CountLogged(logmask, "");
}

void TindralSession::ClearLog()
{
    m_capture->Clear();
}

std::string TindralSession::LogText() const
{
    std::ostringstream out;
    for (const AiStandinMessage& m : m_capture->Messages())
        out << "  [" << m.logmask << "] " << m.text << "\n";
    return out.str();
}

AtNode* Node(const std::string& name)
{
    return AiNodeLookUpByName(name.c_str());
}

bool LoadTindralRecord(int i, AtNodeLib* record)
{
    void* library = dlopen(kLumbrixPath, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    AtNodeLoader loader = reinterpret_cast<AtNodeLoader>(dlsym(library, "NodeLoader"));
    // The record's name and methods point into the library: it stays loaded
    // (as the renderer keeps its plug-ins) for as long as the record is read.
    return loader && loader(i, record);
}
