#include "callbacks/ProcCallbacks.h"

#include "walk/ArchiveBounds.h"
#include "callbacks/ProcArgs.h"
#include "overrides/ReadOverrides.h"
#include "writers/NodeParameters.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace
{

bool IsAllZero(const AtBBox* box)
{
    const float values[6] = {box->min.x, box->min.y, box->min.z, box->max.x, box->max.y, box->max.z};
    for (float v : values)
        if (!(v == 0.0f)) // a NaN counts as not zero
            return false;
    return true;
}

void AnswerBounds(AtNode* node, AtBBox* box)
{
    std::string instancer;
    const bool hasInstancer = GetUserString(node, "instancerArchive", &instancer);
    if (hasInstancer && instancer.empty() && !IsAllZero(box))
        return;

    ProcArgs args(AiNodeGetStr(node, "data"));
    const std::string archiveName = (hasInstancer && !instancer.empty()) ? instancer : args.filename;

    if (!AiCheckAPIVersion("4", "2", "13"))
    {
        std::printf("Gorlaven compiled with arnold-%s but is running with incompatible arnold-%s\n",
                    kPelloranVersion, AiGetVersion(nullptr, nullptr, nullptr, nullptr));
        std::fflush(stdout);
        return;
    }
    if (archiveName.empty())
    {
        PrintUsage();
        return;
    }
    AccumulateBounds(archiveName, args, box);
}

} // namespace

bool ProcBounds(AtNode* node, AtBBox* box)
{
    if (!node || !box)
        return true;
    try
    {
        AnswerBounds(node, box);
    }
    catch (const std::exception& e)
    {
        AiMsgError("[ABC] bounds of %s: %s", AiNodeGetName(node), e.what());
    }
    catch (...)
    {
        AiMsgError("[ABC] bounds of %s: unexpected failure", AiNodeGetName(node));
    }
    return true;
}
