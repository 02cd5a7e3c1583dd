/*
 * Runs a form while keeping temporary items in the view up to date with computePreview. Document
 * signals start a timer, whose timeout rebuilds the items; accept only records the outcome and
 * closes the form, and runWithPreview returns it.
 */
#include "commands/design/shaping/PreviewCommand.h"

#include "document/CADDoc.h"
#include "foundation/Exception.h"
#include "foundation/Log.h"
#include "view/CADView.h"

PreviewCommand::PreviewCommand() : CadCommandEx(Mode::Modal)
{
    m_updateTimer.setSingleShot(true);
}

bool PreviewCommand::runWithPreview(QWidget* form)
{
    m_accepted = false;
    connect(&m_updateTimer, &QTimer::timeout, form, [this] { updatePreview(); });
    // The timer's interval is left at zero, so it fires once the events already waiting are
    // handled, and starting it again replaces the pending timeout.
    for (const auto changed : {&CADDoc::elementsChanged, &CADDoc::selectionChanged})
        connect(doc(), changed, form, [this] { m_updateTimer.start(); });

    updatePreview();
    runForm(form);
    return m_accepted;
}

void PreviewCommand::accept()
{
    m_accepted = true;
    closeForm();
}

void PreviewCommand::updatePreview()
{
    m_previewItems.clear();
    try {
        for (const ElementGeometryPtr& geometry : computePreview())
            m_previewItems.push_back(view()->addTempItem(geometry, Qt::blue));
    } catch (...) {
        // This runs in slots, which must not throw. Accepting the form fails in the same way, and tells the user.
        kr::LogWarn("No preview: " + kr::CurrentExceptionText().value_or("unknown error"));
    }
}

void PreviewCommand::afterRun()
{
    m_previewItems.clear();
}
