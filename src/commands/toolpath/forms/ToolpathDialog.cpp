/*
 * Provides the frame of the modal toolpath dialogs: helpers that stack groups in a vertical
 * layout, and the acceptance sequence in done. Subclasses build the form in their constructors and
 * supply validate and store. The name and the vectors are handled here, so a subclass must have
 * called addName and addVectors before the dialog can be accepted.
 */
#include "commands/toolpath/forms/ToolpathDialog.h"

#include "forms/FieldGrid.h"
#include "forms/Widgets.h"
#include "toolpaths/IToolpath.h"

#include <QBoxLayout>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int DialogWidth = 420;

} // namespace

ToolpathDialog::ToolpathDialog(QWidget* parent, CADDoc* doc, IToolpath* toolpath, const QString& title)
    : QDialog(parent), m_doc(doc), m_read(doc), m_toolpath(toolpath), m_layout(new QVBoxLayout(this))
{
    setWindowTitle(title);
    // The size is left until it is shown, since a command may still hide parts.
    setMinimumWidth(DialogWidth);
}

// Adding the widget to the layout also makes it a child of the dialog, which then deletes it.
void ToolpathDialog::addGroup(QWidget* group)
{
    m_layout->addWidget(group);
}

ToolSelectionComponent* ToolpathDialog::addTool(const QString& buttonName, ToolpathToolSettings* settings)
{
    auto* tool = new ToolSelectionComponent({tr("Tool"), "toolLabel", buttonName, tr("Edit...")}, m_doc, settings);
    addGroup(tool);
    return tool;
}

VectorsGroup* ToolpathDialog::addVectors(const QString& title, const QString& buttonName)
{
    m_vectors = new VectorsGroup({title, "contourLabel", buttonName}, m_doc, CadCommandUtils::Features::ClosedOnly);
    m_vectors->setSelection(m_toolpath->elementsAndLayers());
    addGroup(m_vectors);
    return m_vectors;
}

FieldGrid* ToolpathDialog::addFields(const QString& title)
{
    auto* group = new QGroupBox(title);
    addGroup(group);
    return new FieldGrid(group);
}

QLineEdit* ToolpathDialog::addName(FieldGrid* grid, const QString& caption)
{
    m_name = grid->addText(caption, "name");
    m_name->setText(m_toolpath->name());
    return m_name;
}

void ToolpathDialog::addButtons()
{
    m_layout->addStretch();
    m_layout->addWidget(makeDialogButtons(this));
}

// Both accepting and rejecting end here. On a refusal the function returns without calling
// QDialog::done, so the dialog stays open and the toolpath is untouched. Rejecting skips the
// checks and writes nothing.
void ToolpathDialog::done(int result)
{
    if (result == Accepted) {
        if (!validate() ||
            !std::ranges::all_of(findChildren<ToolSelectionComponent*>(), &ToolSelectionComponent::checkRates))
            return;
        store();
        m_toolpath->setName(m_name->text());
        m_toolpath->setElementsAndLayers(m_vectors->selection());
    }
    QDialog::done(result);
}
