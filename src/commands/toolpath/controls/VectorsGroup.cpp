/*
 * Holds the selection that a toolpath machines, describes it in a label and lets the user replace
 * it or select it in the document. A selection names either layers or single elements, and layers
 * take precedence when there are any. Changes go through setSelection, which keeps the stored
 * selection, the label and the visible buttons in step.
 */
#include "commands/toolpath/controls/VectorsGroup.h"

#include "document/CADDoc.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

void setVectorSelectionText(QLabel* label, const CADDoc* doc, const ToolpathSelection& selection)
{
    const bool byLayer = !selection.layers.isEmpty();
    // With a layer given, the single elements are not counted. A layer that holds 3 elements gives
    // 3, even if the selection also lists others.
    qsizetype count = byLayer ? 0 : selection.elements.size();
    for (const QString& layer : selection.layers)
        count += doc->elementsOnLayer(layer).size();

    const QString number = QString::number(count);
    const QString plural = count == 1 ? "" : "s";
    label->setTextFormat(Qt::PlainText);
    // The arguments go in with one call to arg, so a layer name that itself contains "%1" is not
    // filled in a second time.
    label->setText(byLayer ? VectorsGroup::tr("%1 Vector%2 from layer \"%3\"")
                                 .arg(number, plural, doc->layer(selection.layers.first()).name)
                           : VectorsGroup::tr("%1 Vector%2 selected").arg(number, plural));
}

VectorsGroup::VectorsGroup(const Look& look, CADDoc* doc, CadCommandUtils::Features features)
    : QGroupBox(look.title), m_doc(doc), m_features(features), m_label(named<QLabel>(look.labelName)),
      m_selectCurrent(named<QPushButton>("selectCurrent", tr("Select Current Vectors")))
{
    auto* change = named<QPushButton>(look.buttonName, tr("Change Vectors"));
    connect(change, &QPushButton::clicked, this, &VectorsGroup::changeVectors);
    connect(m_selectCurrent, &QPushButton::clicked, this, &VectorsGroup::selectCurrent);
    m_label->setWordWrap(true);

    auto* column = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    column->addWidget(m_label);
    column->addLayout(buttons);
    for (QPushButton* button : {change, m_selectCurrent}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
}

void VectorsGroup::setSelection(const ToolpathSelection& selection)
{
    m_selection = selection;
    setVectorSelectionText(m_label, m_doc, selection);
    // selectCurrent works from element ids alone, so the button is not offered for a selection
    // made by layer.
    m_selectCurrent->setVisible(selection.layers.isEmpty());
}

void VectorsGroup::changeVectors()
{
    // A pane is deleted when its command is ended, even behind a dialog.
    const QPointer<QObject> alive = this;
    ToolpathSelection picked;
    // `alive` has to be tested after selectFeatures returns, for the group may be deleted during
    // that call. If nothing was picked, the old selection stays.
    if (CadCommandUtils::selectFeatures(this, m_doc, picked, m_features) && alive)
        setSelection(picked);
}

void VectorsGroup::selectCurrent()
{
    // Ids that no longer find an element leave the document's selection as it is, not cleared.
    if (const ElementList elements = m_doc->elementsByIds(m_selection.elements); !elements.isEmpty())
        m_doc->setSelection(elements);
}
