/*
 * Builds the fields and buttons shared by component panes and tracks whether anything was edited
 * since the last apply. Watched widgets call setChanged(), which enables Apply; Apply, Done and
 * Show 3D can lead to doApply(), which checks the fields and emits apply(). The signals may get
 * the pane deleted, so the handlers test a QPointer before they touch it again.
 */
#include "commands/model/panes/ComponentPane.h"

#include "app/VelmoraWindow.h"
#include "commands/model/ModelPreview.h"
#include "commands/model/panes/CombineModes.h"
#include "document/CADDoc.h"
#include "forms/FieldGrid.h"
#include "relief/Component.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

ComponentPane::ComponentPane(const QString& title, VelmoraWindow* window)
    : SideForm(title), m_window(window), m_doc(window->document())
{
}

void ComponentPane::addComponentFields(const art::Component& component, const DimensionRange& baseHeightRange)
{
    FieldGrid* grid = addFields(tr("Component Parameters"), "groupBox_2");
    m_name = grid->addText(tr("Name"), "name");
    m_name->setText(QString::fromStdString(component.name()));
    m_mergeType = grid->addCombo(tr("Merge Type"), "mergeType");
    setCombineMode(m_mergeType, component.mergeType());
    m_baseHeight = ValueField::length(addLength(grid, tr("Base Height"), "baseHeight", "unitsLabel2"),
                                      tr("Base Height"), baseHeightRange, m_doc->displayMM());
    m_baseHeight.setValue(component.baseHeight());

    // Watched only after the values are filled in, so that filling them does not count as an edit.
    watch(m_name);
    watch(m_mergeType);
    watch(m_baseHeight.edit());
}

void ComponentPane::addButtons(Preview preview)
{
    QPushButton* show3dButton = addButton({}, "show3dButton");
    captionShow3dButton(show3dButton, m_window);
    m_applyButton = addButton(tr("Apply"), "applyButton");
    // Needs m_applyButton, and also drops any change that a subclass caused by filling fields it
    // already watched.
    clearChanged();

    connect(show3dButton, &QPushButton::clicked, this, [this, preview] { onShow3dClicked(preview); });
    connect(m_applyButton, &QPushButton::clicked, this, &ComponentPane::doApply);
    connect(addButton(tr("Done"), "doneButton"), &QPushButton::clicked, this, &ComponentPane::onDoneClicked);
}

QLineEdit* ComponentPane::addLength(FieldGrid* grid, const QString& caption, const QString& objectName,
                                    const QString& unitsName)
{
    QLineEdit* edit = grid->addLength(caption, objectName, m_doc);
    grid->unitOf(edit)->setObjectName(unitsName);
    return edit;
}

QLineEdit* ComponentPane::watch(QLineEdit* edit)
{
    connect(edit, &QLineEdit::textChanged, this, &ComponentPane::setChanged);
    return edit;
}

QComboBox* ComponentPane::watch(QComboBox* combo)
{
    connect(combo, &QComboBox::currentIndexChanged, this, &ComponentPane::setChanged);
    return combo;
}

QCheckBox* ComponentPane::watch(QCheckBox* box)
{
    connect(box, &QCheckBox::toggled, this, &ComponentPane::setChanged);
    return box;
}

void ComponentPane::watchSelection()
{
    // For a pane whose result depends on the selection, a new selection is as much a change as a
    // typed value.
    connect(m_doc, &CADDoc::selectedElementsChanged, this, &ComponentPane::setChanged);
}

void ComponentPane::storeComponentFields(art::Component& component) const
{
    component.setName(m_name->text().toStdString());
    component.setMergeType(readCombineMode(m_mergeType));
    component.setBaseHeight(m_baseHeight.value());
}

void ComponentPane::setChanged()
{
    m_changed = true;
    // Subclasses watch their fields before addButtons() has run, so the button may not exist yet.
    if (m_applyButton)
        m_applyButton->setEnabled(true);
}

void ComponentPane::clearChanged()
{
    m_changed = false;
    m_applyButton->setEnabled(false);
}

bool ComponentPane::readFields()
{
    // The subclass's fields come first, and the base height is not checked once one of them has
    // failed.
    return readOwnFields() && m_baseHeight.read();
}

// A message or a rebuild keeps the events flowing, so the command may be ended and the pane deleted meanwhile.
void ComponentPane::doApply()
{
    const QPointer alive(this);
    if (readFields())
        emit apply();
    // Cleared after the slots have run, so that edits they make to watched fields do not leave
    // Apply enabled.
    if (alive)
        clearChanged();
}

void ComponentPane::onShow3dClicked(Preview preview)
{
    const QPointer alive(this);
    // Decided before applying, so a rebuild that shows or hides the simulation cannot reverse what
    // the user asked for.
    const bool show = !m_window->isSimulationVisible();
    // Hiding the view never applies anything, and with AsApplied the edits stay pending.
    if (show && m_changed && preview == Preview::ApplyFirst)
        doApply();
    if (alive)
        emit show3d(show);
}

void ComponentPane::onDoneClicked()
{
    const QPointer alive(this);
    if (m_changed)
        doApply();
    if (alive)
        emit done();
}
