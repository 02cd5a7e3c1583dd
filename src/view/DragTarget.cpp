/*
 * Makes a drag target out of up to three callables, so that a simple drag needs no class of its
 * own.
 */
#include "view/DragTarget.h"

namespace {

class FunctionDragTarget final : public DragTarget {
public:
    FunctionDragTarget(DragHandler move, DragHandler end, std::function<void()> abort)
        : m_move(std::move(move)), m_end(std::move(end)), m_abort(std::move(abort))
    {
    }

    void move(CADMouseEvent& event) override { m_move(event); }

    void end(CADMouseEvent& event) override
    {
        // end and abort may be left empty, and calling an empty std::function throws; move() is
        // called untested, so it must be given.
        if (m_end)
            m_end(event);
    }

    void abort() override
    {
        if (m_abort)
            m_abort();
    }

private:
    DragHandler m_move;
    DragHandler m_end;
    std::function<void()> m_abort;
};

} // namespace

DragTargetPtr make_drag_target(DragHandler move, DragHandler end, std::function<void()> abort)
{
    return std::make_shared<FunctionDragTarget>(std::move(move), std::move(end), std::move(abort));
}
