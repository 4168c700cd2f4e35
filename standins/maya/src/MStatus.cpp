#include <maya/MStatus.h>
#include <maya/MString.h>

#include <iostream>

namespace {

const char* codeText(MStatus::MStatusCode code)
{
    switch (code) {
    case MStatus::kSuccess: return "(kSuccess): No error";
    case MStatus::kFailure: return "(kFailure): Unexpected Internal Failure";
    case MStatus::kInsufficientMemory: return "(kInsufficientMemory): Insufficient memory";
    case MStatus::kInvalidParameter: return "(kInvalidParameter): Invalid parameter passed";
    case MStatus::kLicenseFailure: return "(kLicenseFailure): License failure";
    case MStatus::kUnknownParameter: return "(kUnknownParameter): Unknown parameter";
    case MStatus::kNotImplemented: return "(kNotImplemented): Not implemented";
    case MStatus::kNotFound: return "(kNotFound): Object not found";
    case MStatus::kEndOfFile: return "(kEndOfFile): End of file";
    }
    return "(unknown status)";
}

}  // namespace

MStatus::MStatus() : mCode(kSuccess) {}
MStatus::MStatus(MStatusCode code) : mCode(code) {}
MStatus::MStatus(const MStatus& other) = default;
MStatus& MStatus::operator=(const MStatus& other) = default;
MStatus::~MStatus() = default;

bool MStatus::operator==(const MStatus& other) const { return mCode == other.mCode; }
bool MStatus::operator==(MStatusCode code) const { return mCode == code; }
bool MStatus::operator!=(const MStatus& other) const { return mCode != other.mCode; }
bool MStatus::operator!=(MStatusCode code) const { return mCode != code; }
MStatus::operator bool() const { return mCode == kSuccess; }
bool MStatus::error() const { return mCode != kSuccess; }
void MStatus::clear() { mCode = kSuccess; mText.clear(); }
MStatus::MStatusCode MStatus::statusCode() const { return mCode; }

MString MStatus::errorString() const
{
    return mText.empty() ? MString(codeText(mCode)) : MString(mText.c_str());
}

void MStatus::setErrorString(const MString& text) { mText = text.asChar(); }

void MStatus::perror(const char* text) const
{
    std::cerr << (text ? text : "") << ": " << errorString().asChar() << std::endl;
}

void MStatus::perror(const MString& text) const { perror(text.asChar()); }
