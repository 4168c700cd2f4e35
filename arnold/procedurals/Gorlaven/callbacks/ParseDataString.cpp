#include "callbacks/ProcArgs.h"

#include "callbacks/DataStringGrammar.h"
#include "callbacks/DataStringWarnings.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{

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

} // namespace

void ParseDataString(const char* data, ProcArgs* args)
{
    const std::vector<DataToken> tokens = SplitDataString(data);
    size_t j = 0;
    while (j < tokens.size())
    {
        const DataFlag kind = DataFlagOf(tokens[j].text);
        if (kind == DataFlag::None)
        {
            ++j;
            continue;
        }
        if (!DataFlagTakesValue(kind))
        {
            args->excludexform = true;
            ++j;
            continue;
        }
        if (j + 1 >= tokens.size())
            break; // a valued flag without its value has no effect
        const std::string& value = tokens[j + 1].text;
        switch (kind)
        {
        case DataFlag::Frame:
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
        case DataFlag::Fps:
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
        case DataFlag::Filename:
            args->filename = value;
            break;
        case DataFlag::NamePrefix:
            args->nameprefix = value;
            break;
        case DataFlag::ObjectPath:
            args->objectpath = value;
            break;
        case DataFlag::SubdIterations:
            args->subditerations = ToInt(value);
            break;
        case DataFlag::SubdivType:
            args->subdivtype = ToInt(value);
            break;
        case DataFlag::SubdivAdaptiveMetric:
            args->subdivadaptivemetric = ToInt(value);
            break;
        case DataFlag::SubdivPixelError:
            args->subdivpixelerror = static_cast<float>(ToDouble(value));
            break;
        case DataFlag::SubdivUvSmoothing:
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
    const std::vector<DataToken> tokens = SplitDataString(data);
    size_t j = 0;
    while (j < tokens.size())
    {
        const std::string& token = tokens[j].text;
        const DataFlag kind = DataFlagOf(token);
        const bool nextIsValue = j + 1 < tokens.size() && DataFlagOf(tokens[j + 1].text) == DataFlag::None &&
                                 tokens[j + 1].text.compare(0, 1, "-") != 0;
        if (kind != DataFlag::None && !DataFlagTakesValue(kind))
        {
            ++j;
            continue;
        }
        if (kind != DataFlag::None)
        {
            if (j + 1 >= tokens.size())
                warnings.push_back("the data string flag \"" + token + "\" has no value and is ignored");
            j += 2;
            continue;
        }
        const std::string lowered = LoweredToken(token);
        const std::string value = nextIsValue ? " " + tokens[j + 1].text : std::string();
        if (lowered == "-shutteropen" || lowered == "-shutterclose")
            warnings.push_back("the data string flag \"" + token + value +
                               "\" is not read: the shutter is the render camera's \"shutter_start\" and "
                               "\"shutter_end\"");
        else if (token.compare(0, 1, "-") == 0)
            warnings.push_back("the data string flag \"" + token + value + "\" is not known and is ignored (known flags: " +
                               DataFlagNames() + ")");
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
