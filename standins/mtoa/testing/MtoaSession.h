#pragma once
// A small export session, standing in for what MtoA does around the
// translators when a render starts: it loads extension libraries, runs their
// node initializers, exports every Maya node of a registered type into the
// current Arnold universe, runs the motion steps and later updates.
//
// Tests create the Maya scene with the Maya stand-in, call AiBegin (the
// session does when no universe is active, and then ends it), load the
// extensions, then ExportScene.

#include "extension/Extension.h"
#include "translators/NodeTranslator.h"

#include <ai.h>
#include <maya/MObject.h>
#include <maya/MTime.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mtoastandin
{

struct MotionOptions
{
    bool enabled = false;             // motion blur on in the render options
    int mask = MTOA_MBLUR_OBJECT | MTOA_MBLUR_DEFORM;
    unsigned int steps = 2;           // motion steps, exported 0..steps-1
};

class Session
{
public:
    Session();
    ~Session();   // deinitializes the extensions, deletes the translators, closes the libraries

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // dlopen, then initializeExtension; each registered translator's node
    // initializer runs once for its Maya node type. False with a message in
    // *error when the library or its entry point cannot be found.
    bool LoadExtension(const std::string& libraryPath, std::string* error = nullptr);
    const std::vector<std::unique_ptr<CExtension> >& Extensions() const { return m_extensions; }

    void SetMotion(const MotionOptions& options) { m_motion = options; }
    const MotionOptions& Motion() const { return m_motion; }
    // The Maya time of each motion step, set as the current time before the
    // step is exported (default: the current time for every step).
    void SetMotionStepTimes(const std::vector<MTime>& times) { m_stepTimes = times; }

    // Exports every node of the Maya scene whose type has a registered
    // translator, in creation order: CreateArnoldNodes, Export, then
    // ExportMotion for each step when motion blur is on. Returns how many
    // Maya nodes were exported.
    unsigned int ExportScene();
    // Exports one Maya node (a registered type, or one of Maya's built-in
    // shading nodes: shadingEngine, lambert, file) once; its root node.
    AtNode* ExportNode(const MObject& mayaNode, CNodeTranslator** outTranslator = nullptr);
    // An interactive change of an exported node: its translator's Update.
    bool Update(const MObject& mayaNode);

    AtNode* ArnoldNode(const MObject& mayaNode) const;
    CNodeTranslator* Translator(const MObject& mayaNode) const;

    // What the translators ask of the session.
    bool IsMotionBlurEnabled(int type) const;
    unsigned int MotionStep() const { return m_step; }
    unsigned int NumMotionSteps() const { return m_motion.enabled ? m_motion.steps : 1; }

private:
    struct Registered
    {
        CExtension* extension;
        CExtension::TranslatorRecord record;
    };
    const Registered* FindTranslator(const MString& mayaType) const;
    CNodeTranslator* MakeTranslator(const MObject& mayaNode);

    std::vector<std::unique_ptr<CExtension> > m_extensions;
    std::vector<void*> m_libraries;
    std::vector<Registered> m_registered;
    struct Exported
    {
        MObject node;
        std::unique_ptr<CNodeTranslator> translator;
        AtNode* root = nullptr;
    };
    std::vector<Exported> m_exported;
    MotionOptions m_motion;
    std::vector<MTime> m_stepTimes;
    unsigned int m_step = 0;
    bool m_beganUniverse = false;
};

// The session a translator belongs to while it runs (null outside one).
Session* CurrentSession();

} // namespace mtoastandin
