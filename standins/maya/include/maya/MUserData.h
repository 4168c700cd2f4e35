#pragma once
// Data a draw override hands from prepareForDraw to its draw callback.

namespace MHWRender {

class MUserData
{
public:
    // deleteAfterUse: Maya deletes the data right after the draw; otherwise
    // it keeps it for the node and hands it back to the next prepareForDraw.
    explicit MUserData(bool deleteAfterUse);
    virtual ~MUserData();

    bool deleteAfterUse() const;
    void setDeleteAfterUse(bool deleteAfterUse);

private:
    bool mDeleteAfterUse;
};

}  // namespace MHWRender
