#pragma once

#include "operations/CMachineOp3D.h"
#include "operations/MoveList.h"

/// An operation that keeps its result as one list of moves: every kind but the composite.
class MoveListOp : public CMachineOp3D {
public:
    bool Output(COutput& output, const std::shared_ptr<kr::progress>& progress) override;
    void Reset() override { moves.clear(); }

protected:
    struct OutputTexts {
        const wchar_t* progressMessage;
        const char* comment;
    };
    virtual OutputTexts GetOutputTexts() const = 0;

    MoveList moves;
};

/// The usual `Clone`: a copy of the operation without its results.
template <typename Kind>
std::shared_ptr<CMachineOp> CopyWithoutMoves(const Kind& operation)
{
    auto copy = std::make_shared<Kind>(operation);
    copy->Reset();
    return copy;
}
