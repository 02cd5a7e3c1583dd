#pragma once

#include "forms/SideForm.h"

/// Tells the user what each of the two clicks of a shape means, and which is next.
class TwoClickForm : public SideForm {
    Q_OBJECT

public:
    /// The title may hold markup.
    TwoClickForm(const QString& title, const QString& firstClick, const QString& secondClick, const QString& hint);

    void setClickStep(bool secondIsNext);

signals:
    void doneClicked();

private:
    QLabel* m_firstClick;
    QLabel* m_secondClick;
};
