/*
 * Runs the interactive trim: it finds the points where the selected vectors meet, marks them in
 * the view and cuts the clicked stretch out of a vector. The start of a run, a trim, an undo and a
 * redo go through findIntersections, which refreshes the shared list of trim points and its
 * markers and reports when none are left. The side form opens only if the first search finds a
 * point. A click is matched against that list, so it has to be rebuilt whenever the selection or
 * the shapes change.
 */
#include "app/VelmoraWindow.h"
#include "cad2d/QtPoints.h"
#include "commands/design/CheckpointCommand.h"
#include "document/CADDoc.h"
#include "editing/Outlines.h"
#include "editing/Trim.h"
#include "forms/SideForm.h"
#include "view/CADView.h"

#include <QDialogButtonBox>

namespace {

constexpr double MarkerPixels = 2.0;

/// Marks where the selected vectors meet, and removes the stretches between those points that the user clicks.
/// Each trim is an undo step of its own; cancelling undoes them.
class CmdTrim final : public CheckpointCommand {
public:
    std::vector<std::string> commandNames() const override { return {"Trim"}; }

    bool onEnterPressed() override
    {
        accept();
        return true;
    }

    void afterUndo() override { findIntersections(); }
    void afterRedo() override { findIntersections(); }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc*, const CadCommandContext&) override
    {
        // Reset before the first search, because findIntersections chooses its message by this
        // count.
        m_trimCount = 0;
        if (findIntersections())
            runFromCheckpoint(createForm());
        return Result::done();
    }

    void afterRun() override
    {
        m_markers.clear();
        CheckpointCommand::afterRun();
    }

    QWidget* createForm()
    {
        auto* form = new SideForm(tr("Trim Vector"));
        form->setObjectName("TrimForm");
        form->addText(tr("Intersection points are shown in blue. "), "label");
        form->addText(tr("Click between intersection points to trim a vector."), "label_2");

        const QDialogButtonBox* buttons = form->addOkCancel();
        connect(buttons, &QDialogButtonBox::accepted, this, &CmdTrim::onEnterPressed);
        connect(buttons, &QDialogButtonBox::rejected, this, &CmdTrim::onEscapePressed);
        // The form is the context of this connection, so the connection ends with it. It calls
        // markTrimPoints directly: through findIntersections, a mere change of selection could
        // raise a message box.
        connect(doc(), &CADDoc::selectedElementsChanged, form, [this] { markTrimPoints(); });
        return form;
    }

    void markTrimPoints()
    {
        m_trimPoints = findTrimPoints(doc()->selectedElements());
        m_markers.clear();
        for (const Point2d& point : m_trimPoints)
            m_markers.push_back(view()->addTempMarker(toQPointF(point), MarkerPixels, Qt::blue));
    }

    /// Marks the trim points, and tells the user when the selected vectors have none.
    bool findIntersections()
    {
        markTrimPoints();
        if (!m_trimPoints.empty())
            return true;
        // With only text selected, or nothing at all, the search ends without a message.
        if (withoutText(doc()->selectedElements()).isEmpty())
            return false;

        const QString title = tr("Trim Vectors");
        if (m_trimCount == 0) {
            VelmoraWindow::messageBoxError(title, tr("There were no intersections found between the selected vectors."),
                                           window());
        } else {
            VelmoraWindow::messageBox(title, tr("There were no more intersections found between the selected vectors."),
                                      window());
        }
        return false;
    }

    /// A click that misses is consumed too: the view would drop the selection, and with it every trim point.
    bool handleClick(CADMouseEvent& event) override
    {
        const auto result =
            trimAt(doc()->selectedElements(), m_trimPoints, toPoint2d(event.scenePos), view()->snapDistance());
        // No result, or a null action, leaves the document and the count as they were.
        if (const UndoActionPtr action = result ? createTrimAction(doc(), *result) : nullptr) {
            doc()->pushUndo(action);
            ++m_trimCount;
            findIntersections();
        }
        return true;
    }

    std::vector<Point2d> m_trimPoints;
    std::vector<std::shared_ptr<TempMarkerItem>> m_markers;
    int m_trimCount = 0;
};

const RegisterCommand<CmdTrim> registration;

} // namespace
