#pragma once

class PresentableSheet;

// Told once when a presentable sheet has ended, after its requester's completion ran.
class PresentableSheetListener {
public:
    virtual ~PresentableSheetListener() = default;
    virtual void presentableSheetDidEnd(PresentableSheet& sheet) = 0;
};
