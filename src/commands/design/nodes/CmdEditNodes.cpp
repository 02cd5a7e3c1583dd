/*
 * Lets the user reshape the selected vectors through their nodes. doRunCommand() sets up the curve
 * edits, the form and the shortcuts, then stays in runForm() while mouse, keys and document
 * signals drive the work. Clicks and bands select, drags move nodes or a handle, and letter keys
 * change nodes or curves. m_curves lives from doRunCommand() to afterRun(), and followDocument()
 * brings it and the cutter preview back in line with the document after undo, redo or a change to
 * the selected elements.
 */
#include "app/VelmoraWindow.h"
#include "commands/design/nodes/CurveEdits.h"
#include "commands/design/nodes/CutterAccessPreview.h"
#include "commands/design/nodes/EditNodeForm.h"
#include "commands/design/nodes/NodeDrags.h"
#include "commands/design/nodes/NodeMenus.h"
#include "commands/framework/CadCommandUtils.h"
#include "commands/framework/CadInteractiveCommand.h"
#include "document/CADDoc.h"
#include "forms/ShortcutFilter.h"
#include "view/CADView.h"

#include <QTimer>

namespace {

/// A press at the very edge of the snap distance still takes the node that it snapped to.
constexpr double DragReachFactor = 1.01;

/// Edits the nodes and handles of the selected vectors. It follows the selection, and undo and redo, while it runs.
class CmdEditNodes final : public CadInteractiveCommand {
public:
    CmdEditNodes() : CadInteractiveCommand(Mode::Edit) {}

    std::vector<std::string> commandNames() const override { return {"EditNode"}; }
    bool canRun(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override { return doc->selectedCount() > 0; }

    // A drag has already reshaped elements with no undo action behind it, so it is given up before
    // the history changes them.
    void beforeUndo() override { abandonDrag(); }
    void beforeRedo() override { abandonDrag(); }
    void afterUndo() override { followDocument(); }
    void afterRedo() override { followDocument(); }

    bool keyEvent(KeyAction action, int key, Qt::KeyboardModifiers) override
    {
        if (action == KeyAction::Press && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter))
            return onEscapePressed();
        // Claims the remaining keys during a drag, so that they do not start something else on
        // shapes in motion.
        return isDragging();
    }

    bool onEscapePressed() override
    {
        endCommand();
        return true;
    }

    bool onNudge(const QPointF& offset) override
    {
        // A nudge is a complete drag in miniature, begun, moved and recorded at once, which gives
        // each nudge its own undo step. During a real drag it is swallowed.
        if (!isDragging()) {
            DragNodes nudge(*m_curves);
            nudge.moveBy(offset);
            nudge.record();
        }
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override
    {
        // Tested again for a run that was started without asking canRun() first.
        if (!canRun(window, doc, context))
            return Result::error(tr("The selected vectors are not valid for node editing."));

        // Has to exist before the form and its signals are connected, because their handlers
        // dereference it. The direction setting comes from m_options, which outlasts a run.
        m_curves.emplace(view());
        m_curves->setShowDirection(m_options.showDirection);
        m_textPrompt = {window, doc};
        // Asked before the document's signals are connected, so that a conversion does not come
        // back through onSelectionChanged(); followDocument() below picks up its result.
        offerTextConversion();

        EditNodeForm* form = createForm();
        // With the form as context object, these connections end when it is destroyed.
        connect(doc, &CADDoc::selectionChanged, form, [this, form] { onSelectionChanged(form); });
        connect(doc, &CADDoc::selectedElementsChanged, form, [this] { followDocument(); });
        followDocument();

        // A local filter, so the shortcuts last exactly as long as runForm() and are gone when
        // this method returns.
        ShortcutFilter keys(window);
        bindKeys(keys, context);
        keys.setActive(true);
        runForm(form);
        return Result::done();
    }

    void afterRun() override
    {
        m_preview.clearCutterAccess();
        m_curves.reset();
        m_textPrompt = {};
    }

    EditNodeForm* createForm()
    {
        auto* form = new EditNodeForm(doc(), m_options);
        connect(form, &EditNodeForm::done, this, &CmdEditNodes::endCommand);
        connect(form, &EditNodeForm::shortcutsExpandedChanged, window(), &VelmoraWindow::fitPaneToContents);
        connect(form, &EditNodeForm::showDirectionChanged, this,
                [this](bool show) { m_curves->setShowDirection(show); });
        connect(form, &EditNodeForm::cutterAccessChanged, this, &CmdEditNodes::updatePreview);
        return form;
    }

    void bindKeys(ShortcutFilter& keys, const CadCommandContext& context)
    {
        // Wraps each edit so that its letter does nothing during a drag, when the nodes are in a
        // temporary state.
        const auto bind = [&](char letter, std::function<void()> edit) {
            keys.addShortcut(letter, [this, edit = std::move(edit)] {
                if (!isDragging())
                    edit();
            });
        };
        bind('U', [this] { m_curves->setCusp(); });
        bind('V', [this] { m_curves->setSharp(); });
        bind('S', [this] { m_curves->setSmooth(); });
        bind('D', [this] { m_curves->deleteSelected(); });
        // A shortcut brings no position of its own, so this and the next two edits act where the
        // mouse was last.
        bind('I', [this] { m_curves->insertAtPoint(lastMousePos()); });
        bind('C', [this] { m_curves->cutAtPoint(lastMousePos()); });
        bind('R', [this] { m_curves->reverseNearest(lastMousePos()); });
        bind('J', [this, context] { join(context); });
    }

    void join(const CadCommandContext& context)
    {
        // Runs another command inside this one. It may replace the selected elements, hence the
        // refresh after it; if no such command is found, just the refresh happens.
        if (CadCommandEx* command = window()->commandManager().find("Join"))
            command->runCommand(window(), doc(), context);
        followDocument();
    }

    void onSelectionChanged(const EditNodeForm* form)
    {
        // The drag works on curves of the former selection, which may no longer be open for
        // editing.
        abandonDrag();
        // The question has to wait until whatever changed the selection is through.
        QTimer::singleShot(0, form, [this, form] {
            // The form can be hidden by the time the timer fires. If it has been destroyed, the
            // call is dropped, as the form is the timer's context.
            if (form->isVisible())
                offerTextConversion();
        });
    }

    void offerTextConversion()
    {
        ElementList selection = doc()->selectedElements();
        CadCommandUtils::askConvertTextToCurves(m_textPrompt, selection);
    }

    void followDocument()
    {
        // The undo and redo hooks can call this outside a run, when there are no curves to update.
        if (!m_curves)
            return;
        m_curves->updateCurveEdits();
        updatePreview();
    }

    void updatePreview()
    {
        if (m_options.showCutterAccess && m_curves)
            m_preview.restartCutterAccess(view(), m_options.cutterDiameter);
        else
            m_preview.clearCutterAccess();
    }

    bool handleOtherPress(CADMouseEvent& event) override { return runNodeEditorMenu(*m_curves, event); }

    bool handleClick(CADMouseEvent& event) override
    {
        // Clearing before the toggle leaves a plainly clicked node selected alone, even if it was
        // selected before. With Shift the others stay, and the clicked node switches its state.
        if (const CurveEdits::NodeHit node = m_curves->nearestNode(event.scenePos, view()->snapDistance())) {
            if (!event.shift())
                m_curves->clearSelection();
            node.curve->toggleNode(node.index);
        } else {
            // Away from any node the click acts as a tiny band, one pixel to each side of the
            // pointer. If it touches nothing, the list is empty and a click without Shift
            // deselects everything.
            selectElementsInRect(squareAround(event.scenePos, event.pixelSize), BandMode::Touching, event);
        }
        return true;
    }

    DragTargetPtr handleBeginDrag(CADMouseEvent& press) override
    {
        // With a snap distance of 5 the reach is 5.05, so a node at exactly 5 is still taken.
        // Nodes are tried before handles and therefore win where the two overlap.
        if (const auto node = m_curves->nearestNode(press.scenePos, view()->snapDistance() * DragReachFactor)) {
            // Pressing a node that is already selected keeps the whole selection, so that several
            // nodes can be dragged together.
            if (!node.isSelected())
                selectNodesAt(node.point());
            return std::make_shared<DragNodes>(*m_curves, press.snappedPos);
        }
        // The first curve with a handle in reach wins, even if a later one has a closer handle.
        for (const CurveEditPtr& curve : m_curves->items()) {
            if (const std::optional<CurveEdit::Handle> handle = curve->handleAt(press.scenePos))
                return std::make_shared<DragHandle>(doc(), curve, *handle);
        }
        // The choice falls at release: with curves open the band picks nodes, otherwise it picks
        // elements to edit.
        const auto select = [this](const QRectF& rect, BandMode mode, CADMouseEvent& release) {
            if (m_curves->items().empty())
                selectElementsInRect(rect, mode, release);
            else
                selectNodesInRect(rect, release);
        };
        return std::make_shared<DragRectSelection>(press, select);
    }

    /// Vectors that meet at a node stay together when it is dragged.
    void selectNodesAt(const QPointF& point)
    {
        // Everything must be deselected first, because toggling would otherwise switch off a node
        // that was selected at this point.
        m_curves->clearSelection();
        for (const CurveEditPtr& curve : m_curves->items())
            curve->toggleNodeAt(point);
    }

    void selectNodesInRect(const QRectF& rect, const CADMouseEvent& event)
    {
        // selectNodesIn() only adds, so replacing the selection takes this clearing; Shift leaves
        // it out to extend what is there.
        if (!event.shift())
            m_curves->clearSelection();
        for (const CurveEditPtr& curve : m_curves->items())
            curve->selectNodesIn(rect);
    }

    void selectElementsInRect(const QRectF& rect, BandMode mode, const CADMouseEvent& event)
    {
        ElementList elements;
        for (const ElementItem* item : elementItemsInRect(view()->docScene(), rect, mode, view()->snapDistance()))
            elements.append(item->element());
        if (event.shift())
            doc()->addToSelection(elements);
        else
            doc()->setSelection(elements);
    }

    // Not reset in afterRun(), so the next run of this object starts with the same options.
    EditNodeOptions m_options;
    /// There during a run.
    std::optional<CurveEdits> m_curves;
    CutterAccessPreview m_preview;
    TextConversionPrompt m_textPrompt;
};

const RegisterCommand<CmdEditNodes> registration;

} // namespace
