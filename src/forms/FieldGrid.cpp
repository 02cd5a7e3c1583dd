#include "forms/FieldGrid.h"

#include "document/CADDoc.h"
#include "forms/ExpressionEventFilter.h"
#include "forms/FieldValues.h"
#include "forms/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

enum Column { CaptionColumn, FieldColumn, UnitColumn, ColumnCount };

constexpr int MinimumFieldWidth = 70;

QLineEdit* expressionField(const QString& objectName, const CADDoc* doc, ExpressionEventFilter::Mode mode)
{
    auto* edit = named<QLineEdit>(objectName);
    edit->setMinimumWidth(MinimumFieldWidth);
    installExpressionFilter(edit, doc, mode);
    return edit;
}

} // namespace

FieldGrid::FieldGrid(QWidget* parent) : QGridLayout(parent)
{
    setColumnStretch(FieldColumn, 1);
}

QLineEdit* FieldGrid::addLength(const QString& caption, const QString& objectName, const CADDoc* doc)
{
    QLineEdit* edit = expressionField(objectName, doc, ExpressionEventFilter::Mode::Length);
    addRow(caption, edit, unitName(doc->displayMM()));
    return edit;
}

QLineEdit* FieldGrid::addNumber(const QString& caption, const QString& objectName, const CADDoc* doc,
                                const QString& unit)
{
    QLineEdit* edit = expressionField(objectName, doc, ExpressionEventFilter::Mode::Number);
    addRow(caption, edit, unit);
    return edit;
}

QLineEdit* FieldGrid::addInteger(const QString& caption, const QString& objectName, const CADDoc* doc,
                                 const QString& unit)
{
    QLineEdit* edit = expressionField(objectName, doc, ExpressionEventFilter::Mode::Integer);
    addRow(caption, edit, unit);
    return edit;
}

QLineEdit* FieldGrid::addText(const QString& caption, const QString& objectName)
{
    auto* edit = named<QLineEdit>(objectName);
    addRow(caption, edit);
    return edit;
}

QComboBox* FieldGrid::addCombo(const QString& caption, const QString& objectName, const QStringList& items)
{
    auto* combo = named<QComboBox>(objectName);
    combo->addItems(items);
    addRow(caption, combo);
    return combo;
}

QLabel* FieldGrid::addValue(const QString& caption, const QString& objectName)
{
    auto* label = named<QLabel>(objectName);
    label->setTextFormat(Qt::PlainText);
    addRow(caption, label);
    return label;
}

QCheckBox* FieldGrid::addCheckBox(const QString& text, const QString& objectName)
{
    auto* box = named<QCheckBox>(objectName, text);
    addFullRow(box);
    return box;
}

void FieldGrid::addRow(const QString& caption, QWidget* field, const QString& unit)
{
    addWidget(new QLabel(caption), m_rows, CaptionColumn, Qt::AlignRight | Qt::AlignVCenter);
    addWidget(field, m_rows, FieldColumn, 1, unit.isEmpty() ? 2 : 1);
    if (!unit.isEmpty())
        addWidget(named<QLabel>(field->objectName() + "Units", unit), m_rows, UnitColumn);
    ++m_rows;
}

void FieldGrid::addFullRow(QWidget* widget)
{
    addWidget(widget, m_rows++, CaptionColumn, 1, ColumnCount);
}

QLabel* FieldGrid::captionOf(const QWidget* field) const
{
    return labelBeside(field, CaptionColumn);
}

QLabel* FieldGrid::unitOf(const QWidget* field) const
{
    return labelBeside(field, UnitColumn);
}

void FieldGrid::setRowVisible(QWidget* field, bool visible)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{captionOf(field), field, unitOf(field)}) {
        if (widget)
            widget->setVisible(visible);
    }
}

void FieldGrid::setRowEnabled(QWidget* field, bool enabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{captionOf(field), field, unitOf(field)}) {
        if (widget)
            widget->setEnabled(enabled);
    }
}

QLabel* FieldGrid::labelBeside(const QWidget* field, int column) const
{
    for (int row = 0; row < m_rows; ++row) {
        if (itemAtPosition(row, FieldColumn)->widget() != field)
            continue;
        QWidget* neighbour = itemAtPosition(row, column)->widget();
        return neighbour == field ? nullptr : qobject_cast<QLabel*>(neighbour);
    }
    return nullptr;
}
