#include "callbacks/ProcArgs.h"

#include "callbacks/DataStringWarnings.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{

std::vector<std::string> SplitOnBlanks(const char* data)
{
    std::vector<std::string> tokens;
    if (!data)
        return tokens;
    std::string current;
    for (const char* c = data; *c; ++c)
    {
        if (*c == ' ')
        {
            if (!current.empty())
                tokens.push_back(current);
            current.clear();
        }
        else
            current += *c;
    }
    if (!current.empty())
        tokens.push_back(current);
    return tokens;
}

std::string Lowered(const std::string& token)
{
    std::string lowered(token);
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// atoi's reading (leading numeric part, else 0) without its undefined
// behaviour for values outside the int range: those are clamped.
int32_t ToInt(const std::string& text)
{
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

double ToDouble(const std::string& text)
{
    return std::atof(text.c_str());
}

enum FlagKind
{
    kFrame,
    kFps,
    kFilename,
    kNamePrefix,
    kObjectPath,
    kExcludeXform,
    kSubdIterations,
    kSubdivType,
    kSubdivAdaptiveMetric,
    kSubdivPixelError,
    kSubdivUvSmoothing,
    kNotAFlag
};

FlagKind FlagOf(const std::string& lowered)
{
    static const struct
    {
        const char* name;
        FlagKind kind;
    } flags[] = {
        {"-frame", kFrame},
        {"-fps", kFps},
        {"-filename", kFilename},
        {"-nameprefix", kNamePrefix},
        {"-objectpath", kObjectPath},
        {"-excludexform", kExcludeXform},
        {"-subditerations", kSubdIterations},
        {"-subdivtype", kSubdivType},
        {"-subdivadaptivemetric", kSubdivAdaptiveMetric},
        {"-subdivpixelerror", kSubdivPixelError},
        {"-subdivuvsmoothing", kSubdivUvSmoothing},
    };
    for (const auto& flag : flags)
        if (lowered == flag.name)
            return flag.kind;
    return kNotAFlag;
}

} // namespace

void ParseDataString(const char* data, ProcArgs* args)
{
    const std::vector<std::string> tokens = SplitOnBlanks(data);
    size_t j = 0;
    while (j < tokens.size())
    {
        const FlagKind kind = FlagOf(Lowered(tokens[j]));
        if (kind == kNotAFlag)
        {
            ++j;
            continue;
        }
        if (kind == kExcludeXform)
        {
            args->excludexform = true;
            ++j;
            continue;
        }
        if (j + 1 >= tokens.size())
            break; // a valued flag without its value has no effect
        const std::string& value = tokens[j + 1];
        switch (kind)
        {
        case kFrame:
        {
            // Times in seconds derive from the frame: it must stay finite.
            const double frame = ToDouble(value);
            if (std::isfinite(frame))
                args->frame = frame;
            else
            {
                AiMsgWarning("[ABC] Invalid -frame value %s, using 0", value.c_str());
                args->frame = 0.0;
            }
            break;
        }
        case kFps:
        {
            // Times are frame / fps: zero, negative, infinite, not-a-number
            // and vanishingly small rates would divide by zero or overflow.
            const double fps = ToDouble(value);
            if (std::isfinite(fps) && fps > 0.0 && std::isfinite(1.0 / fps))
                args->fps = fps;
            else
            {
                AiMsgWarning("[ABC] Invalid -fps value %s, using 24", value.c_str());
                args->fps = 24.0;
            }
            break;
        }
        case kFilename:
            args->filename = value;
            break;
        case kNamePrefix:
            args->nameprefix = value;
            break;
        case kObjectPath:
            args->objectpath = value;
            break;
        case kSubdIterations:
            args->subditerations = ToInt(value);
            break;
        case kSubdivType:
            args->subdivtype = ToInt(value);
            break;
        case kSubdivAdaptiveMetric:
            args->subdivadaptivemetric = ToInt(value);
            break;
        case kSubdivPixelError:
            args->subdivpixelerror = static_cast<float>(ToDouble(value));
            break;
        case kSubdivUvSmoothing:
            args->subdivuvsmoothing = ToInt(value);
            break;
        default:
            break;
        }
        j += 2;
    }
}

std::vector<std::string> DataStringWarnings(const char* data)
{
    std::vector<std::string> warnings;
    const std::vector<std::string> tokens = SplitOnBlanks(data);
    size_t j = 0;
    while (j < tokens.size())
    {
        const std::string& token = tokens[j];
        const std::string lowered = Lowered(token);
        const FlagKind kind = FlagOf(lowered);
        const bool nextIsValue = j + 1 < tokens.size() && FlagOf(Lowered(tokens[j + 1])) == kNotAFlag &&
                                 tokens[j + 1].compare(0, 1, "-") != 0;
        if (kind == kExcludeXform)
        {
            ++j;
            continue;
        }
        if (kind != kNotAFlag)
        {
            if (j + 1 >= tokens.size())
                warnings.push_back("the data string flag \"" + token + "\" has no value and is ignored");
            j += 2;
            continue;
        }
        const std::string value = nextIsValue ? " " + tokens[j + 1] : std::string();
        if (lowered == "-shutteropen" || lowered == "-shutterclose")
            warnings.push_back("the data string flag \"" + token + value +
                               "\" is not read: the shutter is the render camera's \"shutter_start\" and "
                               "\"shutter_end\"");
        else if (token.compare(0, 1, "-") == 0)
            warnings.push_back("the data string flag \"" + token + value +
                               "\" is not known and is ignored (known flags: -filename, -objectpath, -nameprefix, "
                               "-frame, -fps, -excludexform, -subditerations, -subdivtype, -subdivadaptivemetric, "
                               "-subdivpixelerror, -subdivuvsmoothing)");
        else
        {
            warnings.push_back("the data string token \"" + token + "\" follows no flag and is ignored");
            ++j;
            continue;
        }
        j += nextIsValue ? 2 : 1;
    }
    return warnings;
}
