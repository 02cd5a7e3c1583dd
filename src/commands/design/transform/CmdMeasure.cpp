/*
 * Shows the measurement between two clicked points in a form and draws a red line between them.
 * The first click sets m_first, which makes hovering update the second point and the line. The
 * second click clears it, so both stand still until another click starts over.
 */
#include "cad2d/QtPoints.h"
#include "commands/design/transform/MeasureForm.h"
#include "commands/framework/CadInteractiveCommand.h"
#include "document/CADDoc.h"
#include "elements/LineGeometry.h"
#include "view/CADView.h"

#include <QPointer>

#include <optional>

namespace {

/// Measures between two clicks. A third begins anew.
class CmdMeasure final : public CadInteractiveCommand {
public:
    CmdMeasure() : CadInteractiveCommand(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"Measure"}; }
    bool onEnterPressed() override { return onEscapePressed(); }

    bool onEscapePressed() override
    {
        closeForm();
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        doc->clearSelection();
        m_form = new MeasureForm(doc->displayMM());
        connect(m_form, &MeasureForm::done, this, &CmdMeasure::closeForm);
        runForm(m_form);
        return Result::done();
    }

    void afterRun() override
    {
        // Without this, a run left after one click would make the next run take its first click
        // for the second point.
        m_first.reset();
        m_line.reset();
    }

    bool handleClick(CADMouseEvent& event) override
    {
        if (m_first) {
            // Takes the end point from the click itself, as the last hover may have been
            // elsewhere. It must come before the reset, because hovering does nothing without a
            // first point.
            handleHover(event);
            m_first.reset();
        } else if (m_form) {
            m_first = event.snappedPos;
            m_form->setPoint1(*m_first);
            m_line.reset();
        }
        return true;
    }

    bool handleHover(CADMouseEvent& event) override
    {
        if (m_first && m_form) {
            m_form->setPoint2(event.snappedPos);
            m_line =
                view()->addTempItem(LineGeometry::create(toPoint2d(*m_first), toPoint2d(event.snappedPos)), Qt::red);
        }
        return false;
    }

    QPointer<MeasureForm> m_form;
    /// Set while the second point is following the pointer.
    std::optional<QPointF> m_first;
    std::shared_ptr<TempItem> m_line;
};

const RegisterCommand<CmdMeasure> registration;

} // namespace
