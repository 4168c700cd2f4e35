#include <maya/MString.h>
#include <maya/MStringArray.h>

#include "StandinState.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <iostream>
#include <locale>
#include <string>

namespace {

// Maya's text of a double: the shortest form that reads back the same value.
std::string doubleText(double value)
{
    char buffer[64];
    for (int precision = 6; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

std::string floatText(float value)
{
    char buffer[64];
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, double(value));
        if (std::strtof(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

bool parsesWhole(const std::string& text, bool integer)
{
    if (text.empty())
        return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    if (integer)
        std::strtol(begin, &end, 10);
    else
        std::strtod(begin, &end);
    return end != begin && *end == '\0';
}

}  // namespace

MString::MString() = default;
MString::MString(const char* text) : mText(text ? text : "") {}
MString::MString(const char* text, int charCount) : mText(text ? std::string(text, size_t(std::max(0, charCount))) : "") {}
MString::MString(const MString& other) = default;
MString::MString(const wchar_t* text)
{
    if (!text)
        return;
    std::mbstate_t st{};
    const wchar_t* src = text;
    size_t len = std::wcsrtombs(nullptr, &src, 0, &st);
    if (len == size_t(-1))
        return;
    mText.resize(len);
    src = text;
    std::wcsrtombs(&mText[0], &src, len, &st);
}
MString::~MString() = default;

MString& MString::operator=(const MString& other) = default;
MString& MString::operator=(const char* other) { mText = other ? other : ""; return *this; }
MString& MString::operator=(double value) { mText = doubleText(value); return *this; }

MString& MString::operator+=(const MString& other) { mText += other.mText; return *this; }
MString& MString::operator+=(const char* other) { if (other) mText += other; return *this; }
MString& MString::operator+=(double value) { mText += doubleText(value); return *this; }
MString& MString::operator+=(float value) { mText += floatText(value); return *this; }
MString& MString::operator+=(int value) { mText += std::to_string(value); return *this; }
MString& MString::operator+=(unsigned int value) { mText += std::to_string(value); return *this; }

MString MString::operator+(const MString& other) const { MString r(*this); r += other; return r; }
MString MString::operator+(const char* other) const { MString r(*this); r += other; return r; }
MString MString::operator+(double value) const { MString r(*this); r += value; return r; }
MString MString::operator+(float value) const { MString r(*this); r += value; return r; }
MString MString::operator+(int value) const { MString r(*this); r += value; return r; }
MString MString::operator+(unsigned int value) const { MString r(*this); r += value; return r; }

bool MString::operator==(const MString& other) const { return mText == other.mText; }
bool MString::operator==(const char* other) const { return mText == (other ? other : ""); }
bool MString::operator!=(const MString& other) const { return !(*this == other); }
bool MString::operator!=(const char* other) const { return !(*this == other); }
bool MString::operator<(const MString& other) const { return mText < other.mText; }
bool MString::operator>(const MString& other) const { return mText > other.mText; }

const char* MString::asChar() const { return mText.c_str(); }
const char* MString::asUTF8() const { return mText.c_str(); }
const char* MString::asChar(int& length) const { length = int(mText.size()); return mText.c_str(); }
unsigned int MString::length() const { return unsigned(mText.size()); }
unsigned int MString::numChars() const
{
    unsigned int count = 0;
    for (unsigned char c : mText)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}
void MString::clear() { mText.clear(); }

MStatus MString::set(const char* text) { mText = text ? text : ""; return MStatus::kSuccess; }
MStatus MString::set(const char* text, int charCount) { *this = MString(text, charCount); return MStatus::kSuccess; }
MStatus MString::set(double value) { mText = doubleText(value); return MStatus::kSuccess; }
MStatus MString::set(double value, int precision)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, std::min(precision, 30)), value);
    mText = buffer;
    return MStatus::kSuccess;
}

int MString::index(char c) const { size_t p = mText.find(c); return p == std::string::npos ? -1 : int(p); }
int MString::rindex(char c) const { size_t p = mText.rfind(c); return p == std::string::npos ? -1 : int(p); }
int MString::indexW(const MString& text) const { size_t p = mText.find(text.mText); return p == std::string::npos ? -1 : int(p); }
int MString::indexW(char c) const { return index(c); }
int MString::rindexW(const MString& text) const { size_t p = mText.rfind(text.mText); return p == std::string::npos ? -1 : int(p); }
int MString::rindexW(char c) const { return rindex(c); }

MString MString::substring(int start, int end) const
{
    if (start < 0)
        start = 0;
    if (end >= int(mText.size()))
        end = int(mText.size()) - 1;
    if (end < start)
        return MString();
    return MString(mText.substr(size_t(start), size_t(end - start + 1)).c_str());
}
MString MString::substringW(int start, int end) const { return substring(start, end); }

MStatus MString::split(char separator, MStringArray& output) const
{
    output.clear();
    std::string token;
    for (char c : mText) {
        if (c == separator) {
            if (!token.empty())
                output.append(MString(token.c_str()));
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty())
        output.append(MString(token.c_str()));
    return MStatus::kSuccess;
}

MString& MString::toUpperCase()
{
    for (char& c : mText)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return *this;
}
MString& MString::toLowerCase()
{
    for (char& c : mText)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return *this;
}

MStatus MString::substitute(const MString& match, const MString& replacement)
{
    if (match.mText.empty())
        return MStatus::kInvalidParameter;
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t hit = mText.find(match.mText, pos);
        if (hit == std::string::npos)
            break;
        out += mText.substr(pos, hit - pos) + replacement.mText;
        pos = hit + match.mText.size();
    }
    out += mText.substr(pos);
    mText = out;
    return MStatus::kSuccess;
}

MStatus MString::substituteFirst(const MString& match, const MString& replacement)
{
    if (match.mText.empty())
        return MStatus::kInvalidParameter;
    size_t hit = mText.find(match.mText);
    if (hit != std::string::npos)
        mText.replace(hit, match.mText.size(), replacement.mText);
    return MStatus::kSuccess;
}

bool MString::isShort() const { return parsesWhole(mText, true); }
short MString::asShort() const { return short(std::strtol(mText.c_str(), nullptr, 10)); }
bool MString::isInt() const { return parsesWhole(mText, true); }
int MString::asInt() const { return int(std::strtol(mText.c_str(), nullptr, 10)); }
bool MString::isUnsigned() const { return parsesWhole(mText, true) && mText[0] != '-'; }
unsigned int MString::asUnsigned() const { return unsigned(std::strtoul(mText.c_str(), nullptr, 10)); }
bool MString::isFloat() const { return parsesWhole(mText, false); }
float MString::asFloat() const { return std::strtof(mText.c_str(), nullptr); }
bool MString::isDouble() const { return parsesWhole(mText, false); }
double MString::asDouble() const { return std::strtod(mText.c_str(), nullptr); }

MString MString::expandFilePath() const
{
    std::string text = mText;
    std::replace(text.begin(), text.end(), '\\', '/');
    return MString(mayastandin::expandVariablesAndTilde(text).c_str());
}

MString MString::expandEnvironmentVariablesAndTilde(MStatus* ReturnStatus) const
{
    if (ReturnStatus)
        *ReturnStatus = MStatus::kSuccess;
    return MString(mayastandin::expandVariablesAndTilde(mText).c_str());
}

MString operator+(const char* left, const MString& right) { return MString(left) + right; }

std::ostream& operator<<(std::ostream& out, const MString& text) { return out << text.mText; }
