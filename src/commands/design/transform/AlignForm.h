#pragma once

#include "editing/Align.h"
#include "forms/SideForm.h"

#include <initializer_list>

class QRadioButton;

enum class AlignReference { Stock, LastSelection };

/// A button for each way to line the selection up or to space it out.
class AlignForm : public SideForm {
    Q_OBJECT

public:
    explicit AlignForm(AlignReference reference);

    /// Disabling it chooses the stock.
    void enableAlignToLast(bool enable);
    void enableSpacing(bool enable);

signals:
    void doAlign(ALIGNMENT_TYPE alignment, AlignReference reference);
    void doSpace(Qt::Orientation direction);
    void done();

private:
    QPushButton* alignButton(ALIGNMENT_TYPE alignment, const QString& name, const QString& icon,
                             const QString& toolTip);
    QPushButton* spaceButton(Qt::Orientation direction, const QString& name, const QString& icon,
                             const QString& toolTip);
    QGroupBox* addButtonRow(const QString& title, std::initializer_list<QPushButton*> buttons);
    void addAlignButtons();

    QRadioButton* m_toStock;
    QRadioButton* m_toLast;
    QGroupBox* m_spacing;
};
