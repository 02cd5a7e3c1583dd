/*
 * Builds the side panel of the node editor: help text, a switch for the direction display and the
 * settings of the cutter preview. Every control starts from the caller's options, writes a change
 * back into them and only then emits its signal, so a receiver can read the new state from the
 * options. The options are held by reference and must outlive the form.
 */
#include "commands/design/nodes/EditNodeForm.h"

#include "document/CADDoc.h"
#include "forms/CollapsibleHeader.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/Widgets.h"
#include "foundation/ExpressionContext.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Bounds in millimetres, like the stored diameter.
constexpr double MinCutterDiameter = 0.01;
constexpr double MaxCutterDiameter = 100.0;

} // namespace

EditNodeForm::EditNodeForm(const CADDoc* doc, EditNodeOptions& options)
    : SideForm(tr("Edit Nodes")), m_doc(doc), m_options(options)
{
    setObjectName("EditNodeForm");
    addText(tr("Click a node, or drag a box around several, to select. Drag nodes and handles to move them."));
    addShortcutHelp();
    addDirectionSwitch();
    setupCutterAccess();
    connect(addButton(tr("Done"), "done"), &QPushButton::clicked, this, &EditNodeForm::done);
}

void EditNodeForm::addShortcutHelp()
{
    // Help text only. Nothing here binds the keys, so a changed shortcut has to be changed in this
    // table as well.
    const std::pair<const char*, QString> keys[] = {
        {"S", tr("Make the selected nodes smooth")},    {"V", tr("Make the selected nodes sharp")},
        {"U", tr("Make the selected nodes cusps")},     {"D", tr("Delete the selected nodes")},
        {"I", tr("Insert a node at the pointer")},      {"C", tr("Cut the vector at the pointer")},
        {"R", tr("Reverse the vector at the pointer")}, {"J", tr("Join the selected vectors")},
    };
    QString rows;
    for (const auto& [key, effect] : keys)
        rows += QString("<tr><td width='24'><b>%1</b></td><td>%2</td></tr>").arg(key, effect);

    auto* header = named<CollapsibleHeader>("showShortcuts", tr("Shortcuts"));
    body()->addWidget(header);
    const QString menus = tr("<p>Right-click a node to delete it or to set it smooth, cusp or sharp, and a vector to "
                             "insert a node. Both menus also cut, reverse and select all.</p>");
    header->setContent(addText("<table>" + rows + "</table>" + menus, "shortcutsHelp"));
    // Set before the signal is connected, so that restoring the stored state does not count as a
    // change by the user.
    header->setExpanded(m_options.shortcutsExpanded);
    connect(header, &CollapsibleHeader::expandedChanged, this, [this](bool expanded) {
        m_options.shortcutsExpanded = expanded;
        emit shortcutsExpandedChanged();
    });
}

void EditNodeForm::addDirectionSwitch()
{
    QCheckBox* direction = addFields()->addCheckBox(tr("Show Vector Direction"), "showDirection");
    // As with the header above, the stored state goes in before the connection is made.
    direction->setChecked(m_options.showDirection);
    connect(direction, &QCheckBox::toggled, this, [this](bool show) {
        m_options.showDirection = show;
        emit showDirectionChanged(show);
    });
}

void EditNodeForm::setupCutterAccess()
{
    QGroupBox* group = addGroup(tr("Show Cutter Access"), "showCutterAccess");
    QLineEdit* diameter = (new FieldGrid(group))->addLength(tr("Cutter Diameter:"), "cutterDiameter", m_doc);
    // The option stays in millimetres whatever the document displays. 6.35 mm, for example, is a
    // quarter of an inch.
    writeDimension(diameter, m_options.cutterDiameter, m_doc->displayMM());
    // The order matters: a group box ignores setChecked until it is checkable, and becoming
    // checkable turns it on. The stored choice therefore has to follow. While the box is off, Qt
    // disables the diameter field inside it.
    group->setCheckable(true);
    group->setChecked(m_options.showCutterAccess);

    connect(diameter, &QLineEdit::editingFinished, this, [this, diameter] { onCutterDiameterEdited(diameter); });
    connect(group, &QGroupBox::toggled, this, [this](bool show) {
        m_options.showCutterAccess = show;
        emit cutterAccessChanged();
    });
}

/// An entry that will not do is replaced by the value in force, without a message.
void EditNodeForm::onCutterDiameterEdited(QLineEdit* edit)
{
    // The field takes expressions as well as plain numbers, and the evaluator reports through this
    // flag whether it could read the text.
    bool readable = false;
    std::string reason;
    const double typed = m_doc->expressionContext()->evaluateValue(edit->text().toStdString(), readable, reason);
    const double before = m_options.cutterDiameter;
    // NaN is sorted out first because std::clamp would let it through. A result of 250 becomes 100
    // and one of 0 becomes 0.01.
    if (readable && !std::isnan(typed))
        m_options.cutterDiameter = std::clamp(typed, MinCutterDiameter, MaxCutterDiameter);
    // Written back in every case, so that the field shows the clamped value or, after a rejected
    // entry, the old one.
    writeDimension(edit, m_options.cutterDiameter, m_doc->displayMM());
    // editingFinished also fires when the field merely loses focus. Without this comparison, each
    // such visit would restart the preview.
    if (m_options.cutterDiameter != before)
        emit cutterAccessChanged();
}
