/*
 * Keeps one height field for each point and checks the pane when an edited height is finished,
 * rather than at each keystroke.
 */
#include "commands/model/panes/HeightPointsPane.h"

#include "document/CADDoc.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr DimensionRange PointHeightRange{-1000, 1000, -10, 10};

} // namespace

void HeightPointsPane::heightSelected(int point)
{
    QLineEdit* edit = heightField(point).edit();
    edit->selectAll();
    edit->setFocus(Qt::OtherFocusReason);
}

void HeightPointsPane::addHeight(QLineEdit* edit, double height)
{
    const QString name = tr("Height %1").arg(m_heights.size() + 1);
    // Growing the vector may move its elements, so a reference from heightField() must not be kept
    // across this call.
    m_heights.push_back(ValueField::length(edit, name, PointHeightRange, doc()->displayMM()));
    m_heights.back().setValue(height);
    connect(edit, &QLineEdit::textChanged, this, [this] { m_heightEdited = true; });
    connect(edit, &QLineEdit::editingFinished, this, [this] {
        // Docking and closing the pane move the focus, and so end the editing too.
        if (std::exchange(m_heightEdited, false) && isVisible() && readFields())
            setChanged();
    });
}

void HeightPointsPane::addHint(const QString& text)
{
    addText(text, "label_2")->setAlignment(Qt::AlignCenter);
}
