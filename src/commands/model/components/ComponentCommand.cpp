/*
 * Carries one create or edit from its start to its undo step. doRunCommand() makes or clones the
 * working component, lets the subclass run its pane, and then records the run or takes it back.
 * Each apply in between hands a fresh clone to the document. Adding, replacing and taking back go
 * through ownChange(), whose count later tells whether the document may be marked as saved again.
 */
#include "commands/model/components/ComponentCommand.h"

#include "app/VelmoraWindow.h"
#include "commands/model/panes/ComponentPane.h"
#include "document/CADDoc.h"
#include "document/ReliefActions.h"
#include "forms/MessageBoxes.h"
#include "foundation/Exception.h"
#include "relief/RasterShape.h"

#include <QPointer>

namespace {

bool haveSameValues(const art::Component& a, const art::Component& b)
{
    const auto hash = [](const art::Component& component) {
        // The reference cast throws std::bad_cast for a component that is not a ModelShape.
        return dynamic_cast<const ModelShape&>(component).parameterHash();
    };
    return hash(a) == hash(b) && a.name() == b.name() && a.mergeType() == b.mergeType() &&
           a.baseHeight() == b.baseHeight();
}

} // namespace

Result ComponentCommand::doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context)
{
    // Both values are read before the run touches the document, because restoreSaveState()
    // compares against them at the end.
    m_foundNeedingSave = doc->needsSave();
    m_marksAtStart = doc->markCount();
    const Result start =
        context.parameters.isEmpty() ? createComponent(m_working) : findComponent(context.parameters.first());
    if (!start.isDone())
        return start;
    // Creating can open dialogs or run background work, and the manager may end the command
    // meanwhile. Nothing has been listed yet at this point.
    if (wasEndedByManager())
        return Result::cancelled();

    if (!isEditing() && m_rules.listedAtOnce) {
        m_installed = m_working->clone();
        ownChange([&] { doc->artDoc()->addComponent(m_installed, vlArtDoc::Rebuild::Later); });
    }
    editInPane();
    window->setShowSimulation(false);
    record();
    return Result::done();
}

void ComponentCommand::afterRun()
{
    // isEditing() depends on m_prior, so one left over would make the next create look like an
    // edit.
    m_working = m_prior = m_installed = nullptr;
    m_handPlacement.reset();
    m_applied = false;
    m_cancelled = false;
    m_ownMarks = 0;
}

Result ComponentCommand::findComponent(const QString& reference)
{
    art::ComponentPtr found = doc()->artDoc()->componentById(reference);
    bool isNumber = false;
    const int position = reference.toInt(&isNumber);
    // The id comes first. A number counts as a position only when no component has it as an id.
    if (!found && isNumber && m_rules.acceptsPosition)
        found = doc()->artDoc()->component(position);
    if (!found)
        return Result::error(tr("Component not found for editing"));
    if (const QString refusal = refusalOf(*found); !refusal.isEmpty())
        return Result::error(refusal);

    m_prior = found;
    m_working = found->clone();
    return Result::done();
}

void ComponentCommand::runPane(ComponentPane* pane, FirstApply firstApply, const std::function<void()>& readPane)
{
    connect(pane, &ComponentPane::done, this, &CadCommandEx::closeForm);
    connect(pane, &ComponentPane::apply, this, [this, pane, readPane] {
        guarded([&] {
            // The common fields and the kind's own values are both stored before the build, so
            // that it sees all of them.
            pane->storeComponentFields(*m_working);
            readPane();
            rebuild();
        });
    });
    if (!isEditing())
        pane->setChanged();

    // Taken before docking, because the pane may be destroyed while it is docked or during the
    // first apply. The wait then gets a null pointer instead of a dangling one.
    const QPointer alive(pane);
    if (window()->dockPane(pane, this) && firstApply == FirstApply::AtOnce)
        pane->doApply();
    waitUntilDestroyed(alive);
}

void ComponentCommand::rebuild()
{
    if (auto* shape = dynamic_cast<RasterShape*>(m_working.get())) {
        findHandPlacement();
        runInBackground([&] { shape->rebuildRelief(*doc()->artDoc()); }, tr("Rebuilding Component"));
    }
    install();
}

void ComponentCommand::findHandPlacement()
{
    const auto* prior = dynamic_cast<const RasterShape*>(m_prior.get());
    // Measured at most once per run, from the component as it was found, so later applies reuse
    // the result.
    if (prior && !m_handPlacement)
        runInBackground([&] { m_handPlacement = prior->handPlacement(*doc()->artDoc()); }, tr("Rebuilding Component"));
}

mat3 ComponentCommand::takeHandPlacement()
{
    findHandPlacement();
    // The optional stays filled with a default mat3 instead of becoming empty. So
    // findHandPlacement() does not measure again, and later installs do not repeat the placement
    // that the caller has taken over.
    return std::exchange(m_handPlacement, mat3()).value_or(mat3());
}

void ComponentCommand::install()
{
    m_installed = m_working->clone();
    // Only the clone is transformed. If the working component were too, each further apply would
    // add the placement once more.
    if (m_handPlacement)
        m_installed->applyTransform(*m_handPlacement);
    m_applied = true;
    ownChange([this] {
        // Replacing fails for a component that is not listed yet, which is then added.
        if (!doc()->artDoc()->replaceComponent(m_installed))
            doc()->artDoc()->addComponent(m_installed, vlArtDoc::Rebuild::Now);
    });
}

void ComponentCommand::guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const program_end_exception&) {
        // The wait for the pane throws it again.
    } catch (...) {
        showError(window(), tr("The component could not be built: %1")
                                .arg(QString::fromStdString(kr::CurrentExceptionText().value_or("unknown error"))));
    }
}

void ComponentCommand::cancelRun()
{
    m_cancelled = true;
    closeForm();
}

bool ComponentCommand::isWorthRecording() const
{
    if (m_cancelled || (m_rules.revertedWhenEnded && wasEndedByManager()))
        return false;
    if (!isEditing())
        return m_installed != nullptr;
    if (m_rules.recordEdit == RecordEdit::Always)
        return true;
    // m_applied is tested first, since it guarantees that there is an installed copy to compare.
    return m_applied && (m_rules.recordEdit == RecordEdit::IfApplied || !haveSameValues(*m_prior, *m_installed));
}

void ComponentCommand::record()
{
    if (!isEditing() && !m_installed)
        return;
    // The step is made even for a run that will not be recorded, because its undo() is what takes
    // the change back.
    const UndoActionPtr step =
        isEditing() ? alreadyReplacedComponent(m_rules.steps.edit, m_prior, m_installed ? m_installed : m_prior)
                    : alreadyAddedComponent(m_rules.steps.create, m_installed);
    if (!isWorthRecording()) {
        if (m_installed)
            ownChange([&] { step->undo(doc()); });
        restoreSaveState();
        return;
    }
    doc()->pushUndo(step);
    // Listing a component leaves the composite stale, and toolpaths wait for as long as it is.
    if (!isEditing() && !m_applied)
        doc()->artDoc()->rebuildCompositeModel();
}

void ComponentCommand::ownChange(const std::function<void()>& change)
{
    const std::uint64_t before = doc()->markCount();
    change();
    m_ownMarks += doc()->markCount() - before;
}

void ComponentCommand::restoreSaveState()
{
    // Equal counts mean that the marks since the start are the run's own. With 40 at the start, 43
    // now and 3 own marks, the document is marked as saved; with 44 now, something else has
    // changed it.
    if (!m_foundNeedingSave && doc()->markCount() - m_marksAtStart == m_ownMarks)
        doc()->markSaved();
}

QRectF selectionRectOr(const CADDoc* doc, const QRectF& fallback)
{
    return doc->selectedCount() > 0 ? doc->selectionBoundingRect().normalized() : fallback;
}

QRectF stockRect(const CADDoc* doc)
{
    return {0.0, 0.0, doc->width(), doc->height()};
}
